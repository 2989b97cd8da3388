/*
 * Turns the parsed options into a whole run of the game: platform set-up, content, a frame loop,
 * and the exit status. LoadContent() fills the content, the module settings and the tap script,
 * and StartScenes() hands the first two to the scenes. The headless and the windowed loop both go
 * QueueTaps(), Engine::Frame(), AfterFrame(); after frame 0 a callback is left for the end of
 * loading, where skin, booster, autoplay and level take effect. The counters that callback feeds
 * decide an autoplay's status. EndRun() has to precede Finish(), so that the flush covers what the
 * loss of focus saves.
 */
#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/StateDump.h"
#include "core/common/GameClock.h"
#include "core/init/GameLoading.h"
#include "core/init/InitializerInitModule.h"
#include "core/init/StartupScene.h"
#include "engine/input/Input.h"
#include "engine/io/FileWriter.h"
#include "engine/json/ContentFile.h"
#include "engine/audio/AudioSystem.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/WindowBackend.h"
#include "engine/ui/ActiveButtons.h"
#include "game/GameController.h"
#include "game/GameModules.h"
#include "game/GameScene.h"
#include "game/LevelController.h"
#include "game/hint/HintController.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "skins/SkinsController.h"
#include "ui/SystemMessage.h"
#include "ui/UIController.h"
#include "ui/menu/UIMainMenu.h"

namespace Brakmor {
namespace {

// The content folder: given, else beside the binary, else the source tree's.
std::string FindContent(const std::string& given) {
  if (!given.empty()) return given;
  std::error_code ec;
  // The link /proc/self/exe leads to the running program itself, so the search does not depend on
  // the working directory. Where it cannot be read, ec is set and the source tree's folder is the
  // answer.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path beside = self.parent_path() / "content";
    if (std::filesystem::exists(beside / GameData::FILE_NAME)) return beside.string();
  }
  return SCREWBOARD_SOURCE_CONTENT_DIR;
}

void PrintProblems(const std::vector<std::string>& problems) {
  for (const std::string& line : problems) std::fprintf(stderr, "screwboard: %s\n", line.c_str());
}

// A display to open a window on.
[[maybe_unused]] bool HasDisplay() {  // unused in the browser, where the page is the display
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

void PrintLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);  // a line per level as it ends, also into a pipe
}

// Ten seconds of game at the default step: 600 frames of 1/60 s.
constexpr int HEADLESS_DEFAULT_FRAMES = 600;
// An autoplay whose game has not finished loading after this many frames
// (a minute at the default step) gives up instead of waiting for ever.
constexpr int AUTOPLAY_LOADING_FRAMES = 3600;

}  // namespace

int GameApp::Run() {
  engine::Application::Reset();
  const std::string dataError =
      engine::DataDirectory::Set(options.dataDir.empty() ? engine::DataDirectory::Default() : options.dataDir);
  if (!dataError.empty()) {
    // Every save would fail: refuse to start rather than lose the player's progress.
    std::fprintf(stderr, "screwboard: %s: %s\n", options.dataDir.empty() ? "the data folder" : "--data-dir",
                 dataError.c_str());
    return 2;
  }
  // The data directory has to be set by now, since the preferences and the content load both take
  // it; the content root must likewise stand before LoadContent().
  engine::Preferences::Load(engine::DataDirectory::Get());
  engine::ContentFile::SetRoot(FindContent(options.contentDir));
  GameClock::SetOffset(options.clockOffset);
  // seedGiven decides, not the value, so a seed of 0 asked for is used as given; otherwise the
  // clock's count, cut to 32 bits, varies the run.
  engine::Random::Seed(options.seedGiven ? options.seed
                                         : static_cast<std::uint32_t>(
                                               std::chrono::steady_clock::now().time_since_epoch().count()));
  if (const int status = LoadContent(); status != 0) return status;
#ifdef __EMSCRIPTEN__
  return RunInBrowser();
#else
  // An autoplay without a display falls back to a headless run, while a plain game still tries its
  // window. AfterFrame() reads this member too, so it has to be set before the loop starts.
  headless = options.headless || (options.autoplay && !HasDisplay());
  return headless ? RunHeadless() : RunWindowed();
#endif
}

int GameApp::LoadContent() {
  // Bad content: say exactly what is wrong and refuse to run on it.
  // The skins' templates wait for the game scene: the first frame, the
  // loading screen, needs none of them.
  std::vector<std::string> problems =
      content.Load(engine::DataDirectory::Get(), PlanksSkinsDatabase::Templates::Later);
  // The modules are read even when the content had problems, so one start lists the problems of
  // both.
  initSettings = std::make_shared<ProjectInitSettings>();
  const std::vector<std::string> moduleProblems = ProjectInitSettings::Load(GameModules::Catalog(), *initSettings);
  problems.insert(problems.end(), moduleProblems.begin(), moduleProblems.end());
  if (auto* initializer = initSettings->Find<InitializerInitModule>()) {
    // The initializer gets a bare pointer into the template, so this object must hold on to it.
    systemMessagesTemplate = SystemMessage::BuildTemplate();
    initializer->systemMessagesTemplate = &systemMessagesTemplate->Root();
  }
  if (problems.empty() && !options.skin.empty() && content.skins.GetSkinData(options.skin) == nullptr) {
    std::string known;
    for (const PlankSkinData& s : content.skins.Skins()) known += (known.empty() ? "" : ", ") + s.ID();
    problems.push_back("no board skin \"" + options.skin + "\" (known: " + known + ")");
  }
  if (!problems.empty()) {
    PrintProblems(problems);
    return 1;
  }
  // Replaces the open end by the real count in the options themselves, which AfterFrame() and
  // EndAutoplay() read later: with 40 levels, 5 to 0 becomes 5 to 40. This waits until the content
  // has loaded without problems, as the count comes from it.
  if (options.autoplay) {
    AutoplayRange& range = *options.autoplay;
    const int levels = content.levels.AmountOfLevels();
    if (range.last == 0) range.last = levels;
    if (range.last > levels) {
      std::fprintf(stderr, "screwboard: --autoplay: there are levels 1 to %d, not %d\n%s", levels, range.last,
                   Usage().c_str());
      return 2;
    }
  }
  if (!options.taps.empty()) {
    taps = engine::TapScript::Load(options.taps);
    if (!taps.error.empty()) {
      std::fprintf(stderr, "screwboard: %s: %s\n", options.taps.c_str(), taps.error.c_str());
      return 2;
    }
  }
  return 0;
}

void GameApp::StartScenes(engine::Engine& engine) {
  engine.SetBuildOrder({StartupScene::Definition(initSettings), GameScene::Definition(content)});
  engine.LoadScene(StartupScene::BUILD_INDEX);
}

void GameApp::QueueTaps(int frame) const {
  for (const engine::ScriptedTap& tap : taps.taps) {
    if (tap.space == engine::ScriptedTap::Space::Drag) {
      QueueDrag(tap, frame);
      continue;
    }
    if (tap.frame != frame) continue;
    glm::vec2 screen{tap.x, tap.y};
    // A button is located in the frame of the tap, as it may have moved by then. When that fails
    // the remaining taps are dropped too, because the run is already ending.
    if (tap.space == engine::ScriptedTap::Space::Button) {
      const std::optional<glm::vec2> centre = ButtonCentre(tap);
      if (!centre) return;
      screen = *centre;
    }
    if (tap.space == engine::ScriptedTap::Space::World) {
      // The camera of this very frame turns the board point into screen pixels. Without a camera
      // the tap is lost rather than kept for later.
      const engine::Camera* camera = engine::Camera::Main();
      if (camera == nullptr) continue;  // no board to tap yet
      const glm::vec3 p = camera->WorldToScreenPoint({tap.x, tap.y, 0.0f});
      screen = {p.x, p.y};
    }
    engine::Input::QueueTap(screen);
  }
}

void GameApp::QueueDrag(const engine::ScriptedTap& drag, int frame) {
  // For a drag of 4 frames from x 100 to 180, step 0 presses at 100, steps 1 to 4 move to 120,
  // 140, 160 and 180, and step 4 also releases.
  const int step = frame - drag.frame;
  if (step < 0 || step > drag.frames) return;
  const glm::vec2 from{drag.x, drag.y};
  const glm::vec2 to{drag.toX, drag.toY};
  if (step == 0) {
    engine::Input::Queue({engine::PointerEvent::Type::Down, from});
    return;
  }
  // Step 0 has returned, so frames is at least 1 here and the division is defined.
  const glm::vec2 at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(drag.frames));
  engine::Input::Queue({engine::PointerEvent::Type::Move, at});
  if (step == drag.frames) engine::Input::Queue({engine::PointerEvent::Type::Up, to});
}

std::optional<glm::vec2> GameApp::ButtonCentre(const engine::ScriptedTap& tap) const {
  int found = 0;
  glm::vec2 centre{0.0f};
  for (const engine::ActiveButton& button : engine::ActiveButtons()) {
    if (button.name != tap.button) continue;
    ++found;
    centre = button.screenRect.Center();
  }
  if (found == 1) return centre;
  // A script that cannot do what it says stops the run: later taps would land elsewhere.
  const std::string problem = found == 0 ? "no active button is named \"" + tap.button + "\""
                                         : std::to_string(found) + " active buttons are named \"" + tap.button + "\"";
  std::fprintf(stderr, "screwboard: %s: line %d: frame %d: %s\n", options.taps.c_str(), tap.line, tap.frame,
               problem.c_str());
  // Quitting is a request: the current frame still runs, and the loops stop at their next test.
  engine::Application::Quit(2);
  return std::nullopt;
}

void GameApp::AfterFrame(int frame) {
  if (frame != 0) return;
  // The start-up object has registered (and reset the loading state).
  GameLoading::OnLoadingFinished().Add([this] {
    if (!options.skin.empty()) {
      if (SkinsController* skins = SkinsController::Instance()) skins->SelectSkin(options.skin);
    }
    // Hooked up before a level is started below, so that the first level's event is not missed.
    // Should the event come again, the flag in ApplyDevelopmentBooster() lets just the first
    // through.
    if (options.booster) {
      LevelController::LevelLoaded().Add([this] { ApplyDevelopmentBooster(); });
    }
    // Headless planning stays on this thread, for the same repeatable runs that RunHeadless()
    // wants of loading.
    if (HintController* hint = HintController::Instance()) hint->SetPlansInBackground(!headless && workerThreads);
    if (options.autoplay) {
      // The options count levels from 1, the player from 0: levels 3 to 7 become 2 to 6.
      AutoPlayer& player = engine::GameObject::Create("Auto Player")
                               ->AddComponent<AutoPlayer>(options.autoplay->first - 1, options.autoplay->last - 1);
      player.SetPlansInBackground(!headless && workerThreads);
      player.SetFollowsHints(options.hints);
      player.LevelFinished.Add([this](const LevelOutcome& outcome) {
        ++autoplayReported;
        if (outcome.completed) ++autoplayCompleted;
        PrintLine(outcome.Line());
      });
      autoPlayer = &player;
    } else if (options.level) {
      // An autoplay takes precedence, so this branch needs a run without one. Displayed level 3 is
      // loaded as index 2.
      UIController::DisablePage<UIMainMenu>();
      GameController::LoadLevel(*options.level - 1);
    }
  });
}

void GameApp::ApplyDevelopmentBooster() {
  if (developmentBoosterApplied) return;
  // Set before the attempt, so a booster that fails is not tried again on the next level.
  developmentBoosterApplied = true;
  const PUType type = *options.booster;
  const char* name = engine::EnumNames<PUType>::names[static_cast<size_t>(type)];
  PUBehavior* behavior = PUController::IsRegistered(type) ? PUController::GetPowerUpBehavior(type) : nullptr;
  if (behavior == nullptr) {
    std::fprintf(stderr, "screwboard: --booster: the booster database has no %s\n", name);
    engine::Application::Quit(2);
    return;
  }
  if (PUController::PowerUpAmount(type) < 1) PUController::AddPowerUp(type, 1);
  // A selectable booster is selected unless it already is; another one is used at once. A refused
  // use is reported and the run goes on, unlike a missing booster, which ends it with status 2.
  if (behavior->IsSelectable()) {
    if (PUController::SelectedPU() != behavior) PUController::SelectPowerUp(type);
  } else if (!PUController::UsePowerUp(type)) {
    std::fprintf(stderr, "screwboard: --booster: %s could not be used now\n", name);
  }
}

int GameApp::RunHeadless() {
  // Declared before the renderer and the audio, which are built on it: locals are destroyed in
  // reverse order, so the engine outlives both.
  engine::Engine engine;
  // A fixed frame step must give the same run every time, whatever the
  // machine's load: the game scene is prepared on this thread.
  engine.SetLoadsInBackground(false);
  // Pictures are drawn only when one is asked for.
  std::unique_ptr<engine::RenderBackend> backend;
  if (options.screenshot.empty()) {
    backend = std::make_unique<engine::NullBackend>(options.screen.first, options.screen.second);
  } else {
    backend = std::make_unique<engine::SoftwareBackend>(options.screen.first, options.screen.second);
  }
  engine::RenderSystem renderer(engine, std::move(backend));
  engine::AudioSystem audio(engine, engine::AudioSystem::Output::Silent);
  // A run without a screen opens no browser window: it says what it would open.
  engine::Browser::SetOpener(
      [](const std::string& url) { engine::Log::Info("[Browser]: Headless run; would open " + url); });
  StartScenes(engine);
  // An autoplay runs until its range is done, unless told how many frames it has.
  const std::optional<int> frames = options.autoplay ? options.frames : options.frames.value_or(HEADLESS_DEFAULT_FRAMES);
  // With no frame limit, which just an autoplay can have, the loop ends by a quit, a finished
  // range or the loading limit. Afterwards the counter holds the number of frames played.
  int frame = 0;
  const auto started = std::chrono::steady_clock::now();
  std::string stopped = "the run stopped at its frame limit of " + std::to_string(frames.value_or(0)) + " frames";
  for (; (!frames || frame < *frames) && !engine::Application::QuitRequested() && !AutoplayDone(); ++frame) {
    if (options.autoplay && autoPlayer.Get() == nullptr && frame >= AUTOPLAY_LOADING_FRAMES) {
      stopped = "it had waited " + std::to_string(frame) + " frames";
      break;
    }
    QueueTaps(frame);
    engine.Frame(options.frameDt);
    AfterFrame(frame);
  }
  // Comes before EndAutoplay(), so the dump shows the game before the player is stopped.
  const bool dumped = EndRun(engine);
  int status = engine::Application::ExitCode();
  if (options.autoplay) {
    status = EndAutoplay(stopped);
    // How much faster than real time the game was played, for checks of its speed.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // 3600 frames at 1/60 s are 60 s of game; done in 2 s, that prints 30 times real time.
    const double played = static_cast<double>(frame) * static_cast<double>(options.frameDt);
    char line[128];
    std::snprintf(line, sizeof line, "autoplay: %.1f s of game time in %.2f s, %.0f times real time", played, wall,
                  wall > 0.0 ? played / wall : 0.0);
    PrintLine(line);
  }
  if (!options.screenshot.empty() && !renderer.SaveScreenshot(options.screenshot)) return Finish(1, dumped);
  return Finish(status, dumped);
}

int GameApp::RunWindowed() {
  // The window is declared first and so outlives the engine and the backend that draws into it.
  engine::Window window("Screwboard", options.screen.first, options.screen.second);
  if (!window.Ok()) return 1;
  engine::Engine engine;
  auto backend = std::make_unique<engine::WindowBackend>(window);
  if (!backend->Ok()) return 1;
  engine::RenderSystem renderer(engine, std::move(backend));
  // Asked for before the first frame, because the picture is saved after the loop, when the frames
  // have been drawn.
  if (!options.screenshot.empty()) renderer.Backend().KeepFrames();
  engine::AudioSystem audio(engine, engine::AudioSystem::Output::Device);
  StartScenes(engine);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (int frame = 0; window.PumpEvents(engine) && !engine::Application::QuitRequested() && !AutoplayDone();
       ++frame) {
    const auto now = Clock::now();
    const double real = std::chrono::duration<double>(now - last).count();
    last = now;
    QueueTaps(frame);
    engine.Frame(static_cast<float>(real), real);
    AfterFrame(frame);
    // Tested after the frame: with a limit of 1, frame 0 runs and 0 + 1 ends the loop.
    if (options.frames && frame + 1 >= *options.frames) break;
  }
  const bool dumped = EndRun(engine);
  int status = engine::Application::ExitCode();
  if (options.autoplay) status = EndAutoplay("the window was closed");
  if (!options.screenshot.empty() && !renderer.SaveScreenshot(options.screenshot)) return Finish(1, dumped);
  return Finish(status, dumped);
}

bool GameApp::AutoplayDone() const {
  if (!options.autoplay) return false;
  const AutoPlayer* player = autoPlayer.Get();
  return player != nullptr && player->Finished();
}

int GameApp::EndAutoplay(const std::string& reason) {
  const AutoplayRange& range = *options.autoplay;
  if (AutoPlayer* player = autoPlayer.Get()) {
    player->Stop(reason);
  } else {
    for (int level = range.first; level <= range.last; ++level) {
      PrintLine(LevelOutcome{level, false, 0, 0.0f, "not reached: the game had not finished loading when " + reason}.Line());
      ++autoplayReported;
    }
  }
  // For levels 3 to 7 both counters must reach 5; one level failed or unreported gives 1.
  const int levels = range.last - range.first + 1;
  return autoplayCompleted == levels && autoplayReported == levels ? 0 : 1;
}

bool GameApp::EndRun(engine::Engine& engine) {
  // Before the loss of focus, which holds the countdown and the music.
  const bool dumped = options.dumpState.empty() || StateDump::Write(options.dumpState);
  engine.SetFocus(false);
  return dumped;
}

int GameApp::Finish(int status, bool dumped) {
  // A failed dump turns success into 1 but leaves an earlier error status as it is.
  if (!dumped && status == 0) status = 1;
  engine::FileWriter::Flush();  // nothing the game wrote is lost at exit
  return status;
}

}  // namespace Brakmor
