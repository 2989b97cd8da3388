#pragma once
// The editor-made records the game scene runs on: the tuning record, the
// levels and the board skins. Read once before the scene is built; the
// scene keeps references into them, so they outlive it.
#include <string>
#include <vector>

#include "game/GameData.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "game/level/LevelDatabase.h"

namespace Brakmor {

struct GameContent {
  GameData data;
  LevelDatabase levels;
  PlanksSkinsDatabase skins;

  // Reads all three from the content folder; answers every problem as
  // "FILE: FIELD: PROBLEM" (none when the content is good).
  std::vector<std::string> Load();
};

}  // namespace Brakmor
