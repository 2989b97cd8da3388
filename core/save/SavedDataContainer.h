#pragma once
// One entry of the save container: the hash of a save object's unique name,
// its JSON text as of the last save (or as loaded), and, once the object has
// been requested in this run, the live object itself.
//
// Only restored entries are turned into text again when the game is saved;
// an entry nobody asked for keeps its stored text byte for byte.
#include <cstdint>
#include <memory>
#include <string>

#include "core/save/ISaveObject.h"
#include "core/save/SaveFieldClamp.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Log.h"

namespace Brakmor {

class SavedDataContainer {
 public:
  // An entry as stored in the file.
  SavedDataContainer(std::int32_t hash, std::string json, bool restored)
      : hash(hash), json(std::move(json)), restored(restored) {}

  // A new entry for a live object; it is restored.
  template <SaveRecord T>
  SavedDataContainer(std::int32_t hash, std::unique_ptr<T> saveObject)
      : hash(hash), restored(true), saveObject(std::move(saveObject)), writeJson(&WriteJson<T>) {}

  std::int32_t Hash() const { return hash; }
  const std::string& Json() const { return json; }
  // The live object, or nullptr when the entry has not been restored in this run.
  ISaveObject* SaveObject() const { return saveObject.get(); }
  bool Restored() const { return restored; }
  void SetRestored(bool value) { restored = value; }
  // Replaces the stored text; a restored entry's text is replaced again by
  // its live object's at the next flush.
  void SetJson(std::string text) { json = std::move(text); }

  // Lets the live object update its fields, then (for restored entries)
  // replaces the stored text by the object's text.
  void Flush();

  // Makes the live object from the stored text. Fields the text lacks, or
  // that it holds in an unreadable form, keep the defaults of a new record
  // (logged as a warning); fields out of their range are brought into it
  // (ClampLoaded). `name` is the entry's unique name for the warnings, when
  // the caller knows it.
  template <SaveRecord T>
  T* Restore(std::string_view name = {}) {
    auto object = std::make_unique<T>();
    engine::JsonReader reader(false);
    reader.ReadText(json, *object);
    if (!reader.Ok()) LogUnreadable(reader.Problems());
    SaveFieldClamp clamp(name.empty() ? std::to_string(hash) : std::string(name));
    object->ClampLoaded(clamp);
    T* live = object.get();
    saveObject = std::move(object);
    writeJson = &WriteJson<T>;
    restored = true;
    return live;
  }

 private:
  using JsonWriterFn = std::string (*)(const ISaveObject&);

  template <class T>
  static std::string WriteJson(const ISaveObject& object) {
    return engine::JsonWriter::Write(static_cast<const T&>(object));
  }

  void LogUnreadable(const std::vector<engine::JsonProblem>& problems) const;

  std::int32_t hash;
  std::string json;
  bool restored;
  std::unique_ptr<ISaveObject> saveObject;
  JsonWriterFn writeJson = nullptr;  // set together with saveObject, for its type
};

}  // namespace Brakmor
