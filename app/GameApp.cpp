#include "app/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/io/FileWriter.h"
#include "engine/json/ContentFile.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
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

  const int status = options.headless ? RunHeadless() : RunWindowed();
  engine::FileWriter::Flush();  // nothing the game wrote is lost at exit
  return status;
}

int GameApp::RunHeadless() {
  engine::Engine engine;
  const int frames = options.frames.value_or(HEADLESS_DEFAULT_FRAMES);
  for (int i = 0; i < frames && !engine::Application::QuitRequested(); ++i) {
    engine.Frame(options.frameDt);
  }
  return engine::Application::ExitCode();
}

int GameApp::RunWindowed() {
  engine::Window window("Screwboard", 540, 960);
  if (!window.Ok()) return 1;
  engine::Engine engine;
  SDL_Renderer* renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_PRESENTVSYNC);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int frame = 0;
  while (window.PumpEvents(engine) && !engine::Application::QuitRequested()) {
    const auto now = Clock::now();
    const double real = std::chrono::duration<double>(now - last).count();
    last = now;
    engine.Frame(static_cast<float>(real), real);
    if (renderer != nullptr) {
      SDL_SetRenderDrawColor(renderer, 40, 44, 62, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
    } else {
      SDL_Delay(16);
    }
    if (options.frames && ++frame >= *options.frames) break;
  }
  // Closing the window is a loss of focus too: the game saves on it.
  engine.SetFocus(false);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  return engine::Application::ExitCode();
}

}  // namespace Brakmor
