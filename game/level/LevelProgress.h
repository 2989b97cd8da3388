#pragma once
// The rules that move the player through the levels, applied to the saved
// progress by the level controller when a level starts and when it ends.
#include "game/level/LevelDatabase.h"
#include "game/level/LevelSave.h"

namespace Brakmor {

class LevelProgress {
 public:
  // Starting displayed level `displayLevelIndex`: answers the database index
  // to play. A random level that is being played again (failed, replayed, or
  // the game restarted in the middle of it) stays the same level; otherwise
  // the database chooses, and the choice is remembered.
  static int SelectLevel(LevelSave& save, const LevelDatabase& database, int displayLevelIndex);

  // The last stage of the current level is complete: moves on to the next
  // displayed level. Answers whether this was the first completion (the
  // level had never been completed before), which decides the rewards.
  static bool CompleteLevel(LevelSave& save);

  // Keeps MaxReachedLevelIndex on an authored level (0 .. amountOfLevels - 1)
  // when random levels are off, so the main menu offers the last one again.
  static void ClampMaxReachedLevel(LevelSave& save, int amountOfLevels);
};

}  // namespace Brakmor
