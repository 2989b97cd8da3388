// Whole frames of the game as the program runs them headless with pictures
// (the software path: SDL's software renderer off-screen), built from the
// start-up scene and the game scene of the content folder:
// - the loading screen;
// - an idle level (level 1 at rest, nothing touched);
// - the busiest stage there is (level 50's second stage, 12 planks and 21
//   screws), played by the built-in solver, at 540 × 960 and 1080 × 2340.
// One iteration is one frame: the game's frame with its picture. Besides
// the mean, the counters give the median and the 95th percentile frame in
// processor time of the one thread that runs the game, and the pixels drawn
// per frame (only what changed is drawn again into the kept frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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
#include "engine/render/WorldPainter.h"
#include "game/GameContent.h"
#include "game/GameController.h"
#include "game/GameModules.h"
#include "game/GameScene.h"
#include "game/LevelController.h"
#include "game/autoplay/AutoPlayer.h"
#include "ui/UIController.h"
#include "ui/menu/UIMainMenu.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int LOADING_FRAMES = 600;  // the loading screen is up for 2 s at least

// The program's headless run with a picture, on a data folder of its own.
struct DrawnGame {
  std::string dataDir;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::RenderSystem> renderer;
  Brakmor::GameContent content;
  std::shared_ptr<Brakmor::ProjectInitSettings> settings = std::make_shared<Brakmor::ProjectInitSettings>();
  bool ok = false;
  bool loaded = false;

  DrawnGame(int width, int height) {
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
    renderer = std::make_unique<engine::RenderSystem>(*engine, std::make_unique<engine::SoftwareBackend>(width, height));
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

  // The content folder, copied with the first-level tutorial switched off:
  // the frames are those of a player who has been through it, with the
  // whole game page (exit and replay buttons, level label, countdown).
  std::string ContentPastTheTutorial() const {
    const std::filesystem::path content = std::filesystem::path(dataDir) / "content";
    std::filesystem::copy(SCREWBOARD_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = content / "game_data.json";
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(std::ifstream(file));
    data["showTutorial"] = false;
    std::ofstream(file) << data.dump(2);
    return content.string();
  }

  bool FinishLoading() {
    for (int i = 0; i < LOADING_FRAMES && !loaded; ++i) engine->Frame(FRAME);
    return loaded;
  }
  void StartLevel(int displayed) {
    Brakmor::UIController::DisablePage<Brakmor::UIMainMenu>();
    Brakmor::GameController::LoadLevel(displayed - 1);
  }
};

// This thread's processor time in milliseconds: on a shared machine a
// frame's wall time also counts the other programs that ran meanwhile.
double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Times one frame into `frames` (milliseconds of processor time).
template <typename F>
void TimedFrame(std::vector<double>& frames, F&& frame) {
  const double start = ThreadMilliseconds();
  frame();
  frames.push_back(ThreadMilliseconds() - start);
}

// Pictures baked per frame since `bakesBefore` (0 when nothing was drawn).
double BakesPerFrame(const DrawnGame& game, std::uint64_t bakesBefore, size_t frames) {
  const engine::WorldPainter* world = game.renderer->World();
  if (world == nullptr || frames == 0) return 0.0;
  return static_cast<double>(world->BakeCount() - bakesBefore) / static_cast<double>(frames);
}

std::uint64_t BakesSoFar(const DrawnGame& game) {
  const engine::WorldPainter* world = game.renderer->World();
  return world != nullptr ? world->BakeCount() : 0;
}

// Pixels drawn per frame since `pixelsBefore`: the frames draw for real.
double PixelsPerFrame(const DrawnGame& game, std::uint64_t pixelsBefore, size_t frames) {
  if (frames == 0) return 0.0;
  return static_cast<double>(game.renderer->PixelsDrawn() - pixelsBefore) / static_cast<double>(frames);
}

void Report(benchmark::State& state, std::vector<double> frames) {
  if (frames.empty()) return;
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p95_ms"] = frames[std::min(frames.size() - 1, frames.size() * 95 / 100)];
  state.counters["max_ms"] = frames.back();
}

void BM_LoadingScreenFrame(benchmark::State& state) {
  DrawnGame game(540, 960);
  if (!game.ok) {
    state.SkipWithError("the content did not load");
    return;
  }
  std::vector<double> frames;
  const std::uint64_t pixels = game.renderer->PixelsDrawn();
  for (auto _ : state) TimedFrame(frames, [&] { game.engine->Frame(FRAME); });
  state.counters["pixels_per_frame"] = PixelsPerFrame(game, pixels, frames.size());
  Report(state, std::move(frames));
}
// Ninety frames: the loading screen is still up after all of them.
BENCHMARK(BM_LoadingScreenFrame)->Iterations(90)->Unit(benchmark::kMillisecond);

void BM_IdleLevelFrame(benchmark::State& state) {
  DrawnGame game(540, 960);
  if (!game.ok || !game.FinishLoading()) {
    state.SkipWithError("the game did not load");
    return;
  }
  game.StartLevel(1);
  for (int i = 0; i < 300; ++i) game.engine->Frame(FRAME);  // the level's entrance and the planks' settling
  std::vector<double> frames;
  const std::uint64_t bakes = BakesSoFar(game);
  const std::uint64_t pixels = game.renderer->PixelsDrawn();
  for (auto _ : state) TimedFrame(frames, [&] { game.engine->Frame(FRAME); });
  state.counters["bakes_per_frame"] = BakesPerFrame(game, bakes, frames.size());
  state.counters["pixels_per_frame"] = PixelsPerFrame(game, pixels, frames.size());
  Report(state, std::move(frames));
}
BENCHMARK(BM_IdleLevelFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

// The solver plays level 50 up to its second stage; then every frame of
// that stage being played is timed (at most `Iterations`).
void BM_BusiestStageFrame(benchmark::State& state) {
  DrawnGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!game.ok || !game.FinishLoading()) {
    state.SkipWithError("the game did not load");
    return;
  }
  auto& player = engine::GameObject::Create("Auto Player")->AddComponent<Brakmor::AutoPlayer>(49, 49);
  for (int i = 0; i < 36000 && !player.Finished() && Brakmor::LevelController::StageId() < 1; ++i) {
    game.engine->Frame(FRAME);
  }
  if (Brakmor::LevelController::StageId() != 1 || player.Finished()) {
    state.SkipWithError("the solver did not reach level 50's second stage");
    return;
  }
  std::vector<double> frames;
  const std::uint64_t bakes = BakesSoFar(game);
  const std::uint64_t pixels = game.renderer->PixelsDrawn();
  for (auto _ : state) TimedFrame(frames, [&] { game.engine->Frame(FRAME); });
  state.counters["bakes_per_frame"] = BakesPerFrame(game, bakes, frames.size());
  state.counters["pixels_per_frame"] = PixelsPerFrame(game, pixels, frames.size());
  Report(state, std::move(frames));
}
BENCHMARK(BM_BusiestStageFrame)->Args({540, 960})->Args({1080, 2340})->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
