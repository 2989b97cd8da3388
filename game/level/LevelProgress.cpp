#include "game/level/LevelProgress.h"

#include <algorithm>

namespace Brakmor {

int LevelProgress::SelectLevel(LevelSave& save, const LevelDatabase& database, int displayLevelIndex) {
  int realIndex;
  // The remembered level must still exist: a save may come from a longer database.
  if (save.IsPlayingRandomLevel && save.DisplayLevelIndex == displayLevelIndex &&
      database.GetLevel(save.RealLevelIndex) != nullptr) {
    realIndex = save.RealLevelIndex;
  } else {
    realIndex = database.GetRandomLevelIndex(displayLevelIndex, save.LastPlayerLevelIndex, false);
    save.LastPlayerLevelIndex = realIndex;
    save.RealLevelIndex = realIndex;
    // Never cleared here: only completing the level clears it.
    if (realIndex != displayLevelIndex) save.IsPlayingRandomLevel = true;
  }
  save.DisplayLevelIndex = displayLevelIndex;
  return realIndex;
}

bool LevelProgress::CompleteLevel(LevelSave& save) {
  save.IsPlayingRandomLevel = false;
  save.DisplayLevelIndex += 1;
  if (save.MaxReachedLevelIndex < save.DisplayLevelIndex) {
    save.MaxReachedLevelIndex = save.DisplayLevelIndex;
    return true;
  }
  return false;
}

void LevelProgress::ClampMaxReachedLevel(LevelSave& save, int amountOfLevels) {
  save.MaxReachedLevelIndex = std::clamp(save.MaxReachedLevelIndex, 0, std::max(amountOfLevels - 1, 0));
}

}  // namespace Brakmor
