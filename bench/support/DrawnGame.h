#pragma once
// The program's headless run with a picture (the software path: SDL's
// software renderer off-screen), built from the start-up scene and the game
// scene of a copy of the content folder, on a data folder of its own. The
// processor time of the frames' drawing (the engine's Render phase) is
// summed apart from the rest of the frame.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/init/GameLoading.h"
#include "core/init/InitModuleCatalog.h"
#include "core/init/ProjectInitSettings.h"
#include "core/init/StartupScene.h"
#include "core/save/SaveController.h"
#include "economy/CurrenciesController.h"
#include "engine/io/FileWriter.h"
#include "engine/json/ContentFile.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectory.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/GameContent.h"
#include "game/GameController.h"
#include "game/GameModules.h"
#include "game/GameScene.h"
#include "game/LevelController.h"
#include "game/autoplay/AutoPlayer.h"
#include "ui/UIController.h"
#include "ui/menu/UIMainMenu.h"

namespace bench_support {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int LOADING_FRAMES = 600;  // the loading screen is up for 2 s at least

// This thread's processor time in milliseconds: on a shared machine a
// frame's wall time also counts the other programs that ran meanwhile.
inline double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct DrawnGame {
  std::string dataDir;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::RenderSystem> renderer;
  Brakmor::GameContent content;
  std::shared_ptr<Brakmor::ProjectInitSettings> settings = std::make_shared<Brakmor::ProjectInitSettings>();
  bool ok = false;
  bool loaded = false;
  // Processor time spent drawing, and frames drawn, since the game began.
  double drawingMs = 0.0;
  std::uint64_t drawnFrames = 0;

  DrawnGame(int width, int height) : DrawnGame(std::make_unique<engine::SoftwareBackend>(width, height)) {}

  explicit DrawnGame(std::unique_ptr<engine::RenderBackend> backend) {
    dataDir = (std::filesystem::temp_directory_path() / ("screwboard-bench-drawing-" + std::to_string(getpid())))
                  .string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Application::Reset();
    engine::DataDirectory::Set(dataDir);
    engine::Preferences::Load(dataDir);
    engine::ContentFile::SetRoot(ContentPastTheTutorial());
    engine::Random::Seed(7);
    if (!content.Load().empty()) return;
    if (!Brakmor::ProjectInitSettings::Load(Brakmor::GameModules::Catalog(), *settings).empty()) return;
    engine = std::make_unique<engine::Engine>();
    engine->SetLoadsInBackground(false);
    // The render system's hook runs between these two.
    engine->AddHook(engine::Phase::Render, [this] { drawStart = ThreadMilliseconds(); });
    renderer = std::make_unique<engine::RenderSystem>(*engine, std::move(backend));
    engine->AddHook(engine::Phase::Render, [this] {
      drawingMs += ThreadMilliseconds() - drawStart;
      ++drawnFrames;
    });
    engine->SetBuildOrder({Brakmor::StartupScene::Definition(settings), Brakmor::GameScene::Definition(content)});
    engine->LoadScene(Brakmor::StartupScene::BUILD_INDEX);
    engine->Frame(FRAME);
    Brakmor::GameLoading::OnLoadingFinished().Add([this] { loaded = true; });
    ok = true;
  }
  ~DrawnGame() {
    renderer.reset();
    engine.reset();
    // The game's services outlive the engine: the next game starts them anew.
    Brakmor::CurrenciesController::Reset();
    Brakmor::SaveController::Reset();
    engine::FileWriter::Flush();
    std::filesystem::remove_all(dataDir);
  }
  DrawnGame(const DrawnGame&) = delete;
  DrawnGame& operator=(const DrawnGame&) = delete;

  // The content folder, copied with the first-level tutorial switched off:
  // the frames are those of a player who has been through it, with the
  // whole game page (exit and replay buttons, level label, countdown).
  std::string ContentPastTheTutorial() const {
    const std::filesystem::path copy = std::filesystem::path(dataDir) / "content";
    std::filesystem::copy(SCREWBOARD_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = copy / "game_data.json";
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(std::ifstream(file));
    data["showTutorial"] = false;
    std::ofstream(file) << data.dump(2);
    return copy.string();
  }

  bool FinishLoading() {
    for (int i = 0; i < LOADING_FRAMES && !loaded; ++i) engine->Frame(FRAME);
    return loaded;
  }
  void StartLevel(int displayed) {
    Brakmor::UIController::DisablePage<Brakmor::UIMainMenu>();
    Brakmor::GameController::LoadLevel(displayed - 1);
  }
  // Once loaded, the solver plays level 50 up to its second stage (the
  // busiest there is: 12 planks and 21 screws) and goes on playing it.
  // Answers what went wrong, or "".
  std::string PlayToTheBusiestStage() {
    if (!ok || !FinishLoading()) return "the game did not load";
    auto& player = engine::GameObject::Create("Auto Player")->AddComponent<Brakmor::AutoPlayer>(49, 49);
    for (int i = 0; i < 36000 && !player.Finished() && Brakmor::LevelController::StageId() < 1; ++i) {
      engine->Frame(FRAME);
    }
    if (Brakmor::LevelController::StageId() != 1 || player.Finished()) {
      return "the solver did not reach level 50's second stage";
    }
    return "";
  }

 private:
  double drawStart = 0.0;
};

}  // namespace bench_support
