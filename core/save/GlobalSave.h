#pragma once
// The save container, the root object of the save file. Its fields are the
// members the file stores, in file order.
//
// Entries are shared: the array (as of the last save; what a load reads) and
// the list (the live entries of this run) hold the same entry objects.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/nrbf/DateTime.h"
#include "core/save/SavedDataContainer.h"

namespace Brakmor {

class GlobalSave {
 public:
  using Entry = std::shared_ptr<SavedDataContainer>;

  std::optional<std::string> buildId;  // not set by the game: stored as null
  std::int32_t levelId = 0;            // not set by the game
  std::vector<Entry> saveObjects;
  std::vector<Entry> saveObjectsList;
  float gameTime = 0.0f;       // seconds of game time up to the last save
  Nrbf::DateTime lastExitTime;  // local time of the last save through Save
  float lastFlushTime = 0.0f;  // the clock value at the last save, seconds
  float time = 0.0f;           // the current clock value, seconds

  // After loading: the list takes the array's entries, none restored yet,
  // and the clock starts at `now`.
  void Init(float now);

  // Makes the array the list's entries, turns every restored entry into
  // text, and adds the clock's advance to gameTime; with `updateExitTime`
  // also stamps lastExitTime with the current local time.
  void Flush(bool updateExitTime);

  // The first live entry with this hash, or nullptr.
  SavedDataContainer* Find(std::int32_t hash) const;

  float GameTime() const { return gameTime + (time - lastFlushTime); }
  const Nrbf::DateTime& LastExitTime() const { return lastExitTime; }
};

}  // namespace Brakmor
