#pragma once
// The save system's static front: loads the save file once, hands out the
// live save objects by name (the same object for the whole run), and writes
// the container within half a second of some part marking a save as
// required, when the application loses focus and when the auto-save fires.
//
// Saving prepares everything on the main thread (all JSON texts and the
// encoded file); only the file write runs in the background.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/common/NameHash.h"
#include "core/common/SimpleCallback.h"
#include "core/nrbf/DateTime.h"
#include "core/save/GlobalSave.h"
#include "core/save/ISaveObject.h"
#include "engine/log/Log.h"

namespace Brakmor {

class SaveController {
 public:
  static constexpr const char* SAVE_FILE_NAME = "save";

  // Resets every field, creates the focus receiver, loads the file (or, with
  // `clearSave`, starts empty) with the clock at `overrideTime` (-1: the
  // engine's game time), and starts the auto-save when `autoSaveDelay` > 0.
  static void Init(float autoSaveDelay, bool clearSave, float overrideTime);
  // Back to the state before Init: no container, nothing required, no
  // receiver. OnSaveLoaded keeps its subscribers (they subscribe before Init).
  static void Reset();

  template <SaveRecord T>
  static T* GetSaveObject(std::string_view uniqueName) {
    return Lookup<T>(NameHash(uniqueName), uniqueName);
  }

  // The live object stored under `hash`; made from the stored text on the
  // first request (its fields brought into range), or new with its defaults
  // when the container has none. nullptr before the container is loaded, or
  // when the entry holds an object of another type (two names with one hash).
  template <SaveRecord T>
  static T* GetSaveObject(std::int32_t hash) {
    return Lookup<T>(hash, {});
  }

  // Writes the container if forced or required; the caller goes on at once
  // when `useThreads` and the active wrapper allow a background write.
  static void Save(bool forceSave, bool useThreads);
  static void MarkAsSaveIsRequired();

  static void Load(float time);
  static void InitClear(float time);
  // Sets the clock; the receiver sets it to the engine's game time each frame.
  static void UpdateTime(float time);
  // Flushes `globalSave` (keeping its exit time) and writes it in place of the save file.
  static void SaveCustom(GlobalSave& globalSave);
  static void DeleteSaveFile();
  // The stored container read afresh, beside the live one (never nullptr).
  static std::unique_ptr<GlobalSave> GetGlobalSave();

  static bool IsSaveLoaded();
  static float GameTime();
  static Nrbf::DateTime LastExitTime();
  static SimpleCallback& OnSaveLoaded();

 private:
  template <SaveRecord T>
  static T* Lookup(std::int32_t hash, std::string_view uniqueName) {
    GlobalSave* save = LoadedSave();
    if (save == nullptr) return nullptr;
    if (SavedDataContainer* entry = save->Find(hash)) {
      if (!entry->Restored()) return entry->Restore<T>(uniqueName);
      return dynamic_cast<T*>(entry->SaveObject());
    }
    auto object = std::make_unique<T>();
    T* live = object.get();
    save->saveObjectsList.push_back(std::make_shared<SavedDataContainer>(hash, std::move(object)));
    return live;
  }

  // The loaded container, or nullptr after logging that it is not loaded.
  static GlobalSave* LoadedSave();
};

}  // namespace Brakmor
