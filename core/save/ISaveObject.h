#pragma once
// The interface of every save object: a plain record, kept alive by the save
// system for the whole run and changed in place by its subsystem, whose
// declared fields (Fields()) are its stored JSON text.
#include <concepts>

#include "engine/json/Fields.h"

namespace Brakmor {

class SaveFieldClamp;

class ISaveObject {
 public:
  virtual ~ISaveObject() = default;
  // Called just before the object is turned into text, so that it can copy
  // live state into its stored fields. Most objects keep them current.
  virtual void Flush() {}
  // Called once the object has been read from the save file: brings every
  // field the game could not use into its valid range (SaveFieldClamp).
  // Records whose every value is usable keep this empty default.
  virtual void ClampLoaded(SaveFieldClamp& /*clamp*/) {}
};

// What GetSaveObject<T> needs of T: a save object that a new record (with its
// defaults) can be made of, and whose fields are declared once.
template <class T>
concept SaveRecord = std::derived_from<T, ISaveObject> && std::default_initializable<T> && engine::HasFields<T>;

}  // namespace Brakmor
