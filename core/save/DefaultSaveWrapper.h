#pragma once
// Stores the container as a file through Serializer, in the background when asked.
#include "core/save/BaseSaveWrapper.h"

namespace Brakmor {

class DefaultSaveWrapper : public BaseSaveWrapper {
 public:
  std::unique_ptr<GlobalSave> Load(const std::string& fileName) override;
  void Save(const GlobalSave& globalSave, const std::string& fileName, bool inBackground) override;
  void Delete(const std::string& fileName) override;
  bool UseThreads() const override { return true; }
};

}  // namespace Brakmor
