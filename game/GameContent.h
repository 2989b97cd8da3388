#pragma once
// The editor-made records the game scene runs on: the tuning record, the
// levels, the board skins, the lives settings, the boosters, the level map
// and the skin store. Read once before the scene is built; the scene keeps
// references into them, so they outlive it.
#include <string>
#include <vector>

#include "economy/lives/LivesData.h"
#include "game/GameData.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "game/level/LevelDatabase.h"
#include "game/powerups/PUDatabase.h"
#include "ui/map/MapData.h"
#include "ui/store/SkinStoreDatabase.h"

namespace Brakmor {

struct GameContent {
  GameData data;
  LevelDatabase levels;
  PlanksSkinsDatabase skins;
  LivesData lives;
  PUDatabase powerUps;
  MapData map;
  SkinStoreDatabase store;

  // Reads them all from the content folder; answers every problem as
  // "FILE: FIELD: PROBLEM" (none when the content is good). With a cache
  // folder (the data folder), what reading costs most is baked there and
  // read back while the content and the build stay the same (LevelCache).
  // The skins' templates are built now, or Later by the game scene.
  std::vector<std::string> Load(const std::string& cacheFolder = "",
                                PlanksSkinsDatabase::Templates templates = PlanksSkinsDatabase::Templates::Now);
};

}  // namespace Brakmor
