#pragma once
// Chooses where the save container is stored. The active wrapper is a
// DefaultSaveWrapper (files through Serializer), made on first use.
#include <memory>
#include <string>

#include "core/save/GlobalSave.h"

namespace Brakmor {

class BaseSaveWrapper {
 public:
  virtual ~BaseSaveWrapper() = default;

  // Never nullptr: a missing or unreadable store gives an empty container.
  virtual std::unique_ptr<GlobalSave> Load(const std::string& fileName) = 0;
  // Stores the container. Everything that reads `globalSave` happens before
  // this returns; with `inBackground` (only asked when UseThreads() answers
  // true) the storing itself may finish later on another thread.
  virtual void Save(const GlobalSave& globalSave, const std::string& fileName, bool inBackground) = 0;
  virtual void Delete(const std::string& fileName) = 0;
  virtual bool UseThreads() const { return false; }

  static BaseSaveWrapper& ActiveWrapper();
};

}  // namespace Brakmor
