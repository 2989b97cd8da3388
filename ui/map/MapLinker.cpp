/*
 * Answers straight from the level and game controllers on each call, keeping nothing; with no
 * level database the authored count is 0.
 */
#include "ui/map/MapLinker.h"

#include "game/GameController.h"
#include "game/LevelController.h"

namespace Brakmor {

int MapLinker::MaxLevelReached() { return LevelController::MaxReachedLevelIndex(); }

int MapLinker::AuthoredLevelsCount() {
  const LevelDatabase* database = LevelController::Database();
  return database != nullptr ? database->AmountOfLevels() : 0;
}

bool MapLinker::RandomLevels() { return GameController::Data().InfiniteLevels(); }

}  // namespace Brakmor
