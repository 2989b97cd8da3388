#pragma once
// Sets the platform up from the options, loads the content and runs the
// frame loop, in a window or headless.
#include "app/CommandLine.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "game/level/LevelDatabase.h"

namespace Brakmor {

class GameApp {
 public:
  explicit GameApp(Options options) : options(std::move(options)) {}
  // Answers the process exit status.
  int Run();

 private:
  // Reads the levels and board skins and picks the level and skin asked
  // for; false (and said why) when the content or the choice is bad.
  bool LoadContent();
  int RunHeadless();
  int RunWindowed();

  Options options;
  LevelDatabase levels;
  PlanksSkinsDatabase skins;
  const PlankSkinData* skin = nullptr;
  StageData* stage = nullptr;
};

}  // namespace Brakmor
