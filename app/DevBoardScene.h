#pragma once
// The development scene until the game flow takes over: the game camera,
// the board skin's pools and stage 0 of one level, built by the stage loader
// from the content files, with the catcher below the board. Planks swing,
// fall and are caught; nothing else of the game runs yet.
#include "game/board/PlankSkinData.h"
#include "game/board/SkinsManager.h"
#include "game/board/StageLoader.h"
#include "game/level/StageData.h"

namespace Brakmor {

class DevBoardScene {
 public:
  // Builds into the active scene of the running engine; `skin` and `stage`
  // must outlive this object, and this object must go before the engine.
  DevBoardScene(const PlankSkinData& skin, StageData& stage);
  // Takes the stage down and releases the pools while the scene still runs.
  ~DevBoardScene();
  DevBoardScene(const DevBoardScene&) = delete;
  DevBoardScene& operator=(const DevBoardScene&) = delete;

 private:
  SkinsManager skinsManager;
  StageLoader loader{skinsManager};
};

}  // namespace Brakmor
