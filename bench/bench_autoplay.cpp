// The built-in solver playing every shipped level headless, as the program's
// --autoplay does: per level the wall time of its frames (board physics, the
// pages, the level controller, touch input, and the plans made from the live
// board after every move). One iteration is one level, in order; the
// counters give the game seconds a level took and the share completed.
// BM_AutoplayAllLevels plays the whole level list in one run, as
// `screwboard --headless --autoplay` does, and gives the game seconds played
// per second of the processor's time: how many times faster than real time.
#include <benchmark/benchmark.h>

#include <memory>

#include "ads/AdsManager.h"
#include "core/save/SaveController.h"
#include "core/tween/TweenInitModule.h"
#include "engine/json/ContentFile.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/random/Random.h"
#include "game/GameContent.h"
#include "game/GameController.h"
#include "game/GameScene.h"
#include "game/autoplay/AutoPlayer.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// Frames one level may take at most (ten minutes of game time, past the
// autoplayer's own limit).
constexpr int FRAME_CAP = 36000;
// Frames between one level's end and the next level's start.
constexpr int BETWEEN_LEVELS = static_cast<int>(Brakmor::AutoPlayer::LEAVE_DELAY / FRAME) + 1;

struct GameSceneRun {
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  Brakmor::GameContent content;
  bool ok = false;

  GameSceneRun() {
    engine::Screen::SetSize(540, 960);
    engine::ContentFile::SetRoot(SCREWBOARD_CONTENT_DIR);
    if (!content.Load().empty()) return;
    engine::Random::Seed(7);
    Brakmor::AdsManager::Reset();
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Brakmor::SaveController::Init(0.0f, true, -1.0f);
    Brakmor::GameScene::Build(engine->ActiveScene(), content);
    engine->Frame(FRAME);
    ok = true;
  }
  ~GameSceneRun() {
    engine.reset();
    Brakmor::SaveController::Reset();
  }
};

void BM_AutoplayEachLevel(benchmark::State& state) {
  GameSceneRun run;
  if (!run.ok) {
    state.SkipWithError("the content did not load");
    return;
  }
  const int levels = run.content.levels.AmountOfLevels();
  int level = 0;
  double gameSeconds = 0.0;
  int completed = 0;
  for (auto _ : state) {
    auto& player = engine::GameObject::Create("Auto Player")->AddComponent<Brakmor::AutoPlayer>(level, level);
    for (int frame = 0; frame < FRAME_CAP && !player.Finished(); ++frame) run.engine->Frame(FRAME);
    if (!player.Outcomes().empty()) {
      gameSeconds += player.Outcomes().front().seconds;
      completed += player.Outcomes().front().completed ? 1 : 0;
    }
    level = (level + 1) % levels;
    // The ending level's pages open after their animations, as a player
    // would see them, before the next level starts from the program.
    state.PauseTiming();
    for (int frame = 0; frame < BETWEEN_LEVELS; ++frame) run.engine->Frame(FRAME);
    state.ResumeTiming();
  }
  state.counters["game_s_per_level"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
  state.counters["completed_share"] = benchmark::Counter(completed, benchmark::Counter::kAvgIterations);
}
// Fifty iterations: each shipped level once.
BENCHMARK(BM_AutoplayEachLevel)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_AutoplayAllLevels(benchmark::State& state) {
  GameSceneRun run;
  if (!run.ok) {
    state.SkipWithError("the content did not load");
    return;
  }
  const int levels = run.content.levels.AmountOfLevels();
  int frames = 0;
  int completed = 0;
  for (auto _ : state) {
    auto& player = engine::GameObject::Create("Auto Player")->AddComponent<Brakmor::AutoPlayer>(0, levels - 1);
    for (int frame = 0; frame < levels * FRAME_CAP && !player.Finished(); ++frame, ++frames) run.engine->Frame(FRAME);
    for (const Brakmor::LevelOutcome& outcome : player.Outcomes()) completed += outcome.completed ? 1 : 0;
    engine::GameObject::Destroy(&player.GetGameObject());
    run.engine->Frame(FRAME);
  }
  // Every frame counts, the level pages and the waits between levels too.
  // A rate divides by the processor time of the iterations.
  state.counters["real_time_factor"] = benchmark::Counter(frames * static_cast<double>(FRAME), benchmark::Counter::kIsRate);
  state.counters["completed_share"] = benchmark::Counter(completed / static_cast<double>(levels), benchmark::Counter::kAvgIterations);
}
// One iteration: the whole level list, a few seconds of the processor's time.
BENCHMARK(BM_AutoplayAllLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
