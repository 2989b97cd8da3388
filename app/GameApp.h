#pragma once
// Sets the platform up from the options, reads the content, and runs the
// build order [start-up scene, game scene] in a window or headless.
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "app/CommandLine.h"
#include "core/init/ProjectInitSettings.h"
#include "engine/input/TapScript.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "game/autoplay/AutoPlayer.h"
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
  // --booster, once the first level has loaded: one given when the player
  // has none, then selected (a tap booster) or used (the freeze).
  void ApplyDevelopmentBooster();
  // Queues the scripted taps of frame `frame`.
  void QueueTaps(int frame) const;
  // The part of a scripted drag that falls on frame `frame`.
  static void QueueDrag(const engine::ScriptedTap& drag, int frame);
  // The middle of the one active button the tap names; with none or several,
  // says so with the script's line and ends the run with status 2.
  std::optional<glm::vec2> ButtonCentre(const engine::ScriptedTap& tap) const;
  int RunHeadless();
  int RunWindowed();
  // The browser build: starts the page's frame loop and returns; the game
  // runs on, one frame each time the browser is about to draw (app/BrowserRun.cpp).
  int RunInBrowser();
  void BrowserFrame();
  // The autoplay has reported every level of its range.
  bool AutoplayDone() const;
  // Ends an unfinished autoplay (every level left fails with `reason`) and
  // answers the exit status: 0 only when every level completed.
  int EndAutoplay(const std::string& reason);
  // The run ends as closing the window does: the state dump (when asked
  // for) tells the game as it was played, then the game loses focus, which
  // saves it. False when the dump could not be written.
  bool EndRun(engine::Engine& engine);
  int Finish(int status, bool dumped);

  Options options;
  GameContent content;
  std::shared_ptr<ProjectInitSettings> initSettings;
  // The system-message bar that start-up copies; lives as long as the run.
  std::shared_ptr<engine::Prefab> systemMessagesTemplate;
  engine::TapScript taps;
  bool headless = false;
  // Work may go to a thread of its own (not in the browser build, which has one).
  bool workerThreads = true;
  engine::Weak<AutoPlayer> autoPlayer;
  int autoplayReported = 0;
  int autoplayCompleted = 0;
  bool developmentBoosterApplied = false;
};

}  // namespace Brakmor
