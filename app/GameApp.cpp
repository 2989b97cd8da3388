#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/DevBoardScene.h"
#include "engine/io/FileWriter.h"
#include "engine/json/ContentFile.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/WindowBackend.h"
#include "game/GameController.h"
#include "game/GameData.h"

namespace Brakmor {
namespace {

// The content folder: given, else beside the binary, else the source tree's.
std::string FindContent(const std::string& given) {
  if (!given.empty()) return given;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path beside = self.parent_path() / "content";
    if (std::filesystem::exists(beside / GameData::FILE_NAME)) return beside.string();
  }
  return SCREWBOARD_SOURCE_CONTENT_DIR;
}

constexpr int HEADLESS_DEFAULT_FRAMES = 600;
// A phone screen in portrait, at half the pixels of a common one.
constexpr int HEADLESS_WIDTH = 540;
constexpr int HEADLESS_HEIGHT = 960;

}  // namespace

int GameApp::Run() {
  engine::Application::Reset();
  engine::DataDirectory::Set(options.dataDir.empty() ? engine::DataDirectory::Default() : options.dataDir);
  engine::Preferences::Load(engine::DataDirectory::Get());
  engine::ContentFile::SetRoot(FindContent(options.contentDir));
  engine::Random::Seed(options.seedGiven ? options.seed
                                         : static_cast<std::uint32_t>(
                                               std::chrono::steady_clock::now().time_since_epoch().count()));

  GameData data;
  const std::vector<std::string> problems = GameData::Load(data);
  if (!problems.empty()) {
    // Bad content: say exactly what is wrong and refuse to run on it.
    for (const std::string& line : problems) std::fprintf(stderr, "screwboard: %s\n", line.c_str());
    return 1;
  }
  GameController::SetData(data);
  if (!LoadContent()) return 1;

  const int status = options.headless ? RunHeadless() : RunWindowed();
  engine::FileWriter::Flush();  // nothing the game wrote is lost at exit
  return status;
}

bool GameApp::LoadContent() {
  std::vector<std::string> problems = LevelDatabase::Load(levels);
  const std::vector<std::string> skinProblems = PlanksSkinsDatabase::Load(skins);
  problems.insert(problems.end(), skinProblems.begin(), skinProblems.end());
  if (!problems.empty()) {
    for (const std::string& line : problems) std::fprintf(stderr, "screwboard: %s\n", line.c_str());
    return false;
  }
  skin = options.skin.empty() ? skins.GetSkinData(0) : skins.GetSkinData(options.skin);
  if (skin == nullptr) {
    std::string known;
    for (const PlankSkinData& s : skins.Skins()) known += (known.empty() ? "" : ", ") + s.ID();
    std::fprintf(stderr, "screwboard: no board skin \"%s\" (known: %s)\n", options.skin.c_str(), known.c_str());
    return false;
  }
  // Past the authored levels the random-level rule picks one, as in play.
  LevelData* level = levels.GetLevel(levels.GetRandomLevelIndex(options.level - 1, -1, false));
  stage = level && !level->Stages().empty() ? &level->Stages()[0] : nullptr;
  if (stage == nullptr) {
    std::fprintf(stderr, "screwboard: level %d has no stage to show\n", options.level);
    return false;
  }
  return true;
}

int GameApp::RunHeadless() {
  engine::Engine engine;
  // Pictures are drawn only when one is asked for.
  std::unique_ptr<engine::RenderBackend> backend;
  if (options.screenshot.empty()) {
    backend = std::make_unique<engine::NullBackend>(HEADLESS_WIDTH, HEADLESS_HEIGHT);
  } else {
    backend = std::make_unique<engine::SoftwareBackend>(HEADLESS_WIDTH, HEADLESS_HEIGHT);
  }
  engine::RenderSystem renderer(engine, std::move(backend));
  DevBoardScene scene(*skin, *stage);
  const int frames = options.frames.value_or(HEADLESS_DEFAULT_FRAMES);
  for (int i = 0; i < frames && !engine::Application::QuitRequested(); ++i) {
    engine.Frame(options.frameDt);
  }
  if (!options.screenshot.empty() && !renderer.SaveScreenshot(options.screenshot)) return 1;
  return engine::Application::ExitCode();
}

int GameApp::RunWindowed() {
  engine::Window window("Screwboard", HEADLESS_WIDTH, HEADLESS_HEIGHT);
  if (!window.Ok()) return 1;
  engine::Engine engine;
  auto backend = std::make_unique<engine::WindowBackend>(window);
  if (!backend->Ok()) return 1;
  engine::RenderSystem renderer(engine, std::move(backend));
  if (!options.screenshot.empty()) renderer.Backend().KeepFrames();
  DevBoardScene scene(*skin, *stage);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int frame = 0;
  while (window.PumpEvents(engine) && !engine::Application::QuitRequested()) {
    const auto now = Clock::now();
    const double real = std::chrono::duration<double>(now - last).count();
    last = now;
    engine.Frame(static_cast<float>(real), real);
    if (options.frames && ++frame >= *options.frames) break;
  }
  // Closing the window is a loss of focus too: the game saves on it.
  engine.SetFocus(false);
  if (!options.screenshot.empty() && !renderer.SaveScreenshot(options.screenshot)) return 1;
  return engine::Application::ExitCode();
}

}  // namespace Brakmor
