#pragma once
// Sets the platform up from the options, reads the content, and runs the
// build order [start-up scene, game scene] in a window or headless.
#include <memory>

#include "app/CommandLine.h"
#include "core/init/ProjectInitSettings.h"
#include "engine/input/TapScript.h"
#include "game/GameContent.h"

namespace engine {
class Engine;
}

namespace Brakmor {

class GameApp {
 public:
  explicit GameApp(Options options) : options(std::move(options)) {}
  // Answers the process exit status.
  int Run();

 private:
  // Reads the content, the module list and the tap script; answers the exit
  // status to stop with (1 bad content, 2 bad script), 0 to go on.
  int LoadContent();
  void StartScenes(engine::Engine& engine);
  // After the first frame: once loading has finished, apply --skin and --level.
  void AfterFrame(int frame);
  // Queues the scripted taps of frame `frame`.
  void QueueTaps(int frame) const;
  int RunHeadless();
  int RunWindowed();
  int Finish(int status);

  Options options;
  GameContent content;
  std::shared_ptr<ProjectInitSettings> initSettings;
  engine::TapScript taps;
};

}  // namespace Brakmor
