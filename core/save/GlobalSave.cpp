/*
 * Moves the entries between the stored array and the live list around loads and saves, and keeps
 * the game-time clock.
 */
#include "core/save/GlobalSave.h"

namespace Brakmor {

void GlobalSave::Init(float now) {
  saveObjectsList = saveObjects;
  for (const Entry& entry : saveObjectsList) entry->SetRestored(false);
  lastFlushTime = now;
  time = now;
}

void GlobalSave::Flush(bool updateExitTime) {
  saveObjects = saveObjectsList;
  for (const Entry& entry : saveObjectsList) entry->Flush();
  // Counts only the advance since the last flush: gameTime 100, lastFlushTime 40 and time 55 give
  // 115.
  gameTime += time - lastFlushTime;
  lastFlushTime = time;
  if (updateExitTime) lastExitTime = Nrbf::DateTime::Now();
}

SavedDataContainer* GlobalSave::Find(std::int32_t hash) const {
  for (const Entry& entry : saveObjectsList) {
    if (entry->Hash() == hash) return entry.get();
  }
  return nullptr;
}

}  // namespace Brakmor
