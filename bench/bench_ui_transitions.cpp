// The drawing of the frames in which the interface moves from one page to
// another, as the game plays them headless with pictures, at 540 × 960 and
// 1080 × 2340:
// - menu → level: PLAY tapped on the menu, the overlay strip sliding over
//   the screen and away again over the level;
// - level → complete: level 1 played by the built-in solver to its end,
//   the game page leaving and the complete page coming in;
// - popups: in a level, the pause page opened and closed, and the quit
//   question opened over it.
// Only the drawing is timed (the engine's Render phase), frame by frame, in
// processor time of the thread that runs the game; the counters give the
// mean and the slowest frame, and the time reported is the drawing of all
// the frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "bench/support/DrawnGame.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/ActiveButtons.h"
#include "game/GameController.h"
#include "game/autoplay/AutoPlayer.h"

namespace {

using bench_support::DrawnGame;

// A finger on the middle of the one reachable button of that name.
bool TapButton(const std::string& name) {
  for (const engine::ActiveButton& button : engine::ActiveButtons()) {
    if (button.name != name || !button.reachable) continue;
    engine::Input::QueueTap(button.screenRect.Center());
    return true;
  }
  return false;
}

struct Transition {
  benchmark::State& state;
  DrawnGame game;
  std::vector<double> frames;  // milliseconds of drawing each

  explicit Transition(benchmark::State& s)
      : state(s), game(static_cast<int>(s.range(0)), static_cast<int>(s.range(1))) {}

  bool Loaded() {
    if (game.ok && game.FinishLoading()) return true;
    state.SkipWithError("the game did not load");
    return false;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) game.engine->Frame(bench_support::FRAME);
  }
  void TimedFrames(int count) {
    for (int i = 0; i < count; ++i) {
      const double before = game.drawingMs;
      game.engine->Frame(bench_support::FRAME);
      frames.push_back(game.drawingMs - before);
    }
  }
  bool Tap(const std::string& button) {
    if (TapButton(button)) return true;
    state.SkipWithError(("no button named " + button + " to tap").c_str());
    return false;
  }
  void Report() {
    if (frames.empty()) return;
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    state.SetIterationTime(total * 1e-3);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["mean_ms"] = total / static_cast<double>(frames.size());
    state.counters["max_ms"] = *std::max_element(frames.begin(), frames.end());
  }
};

void BM_MenuToLevel(benchmark::State& state) {
  for (auto _ : state) {
    Transition run(state);
    if (!run.Loaded()) return;
    run.Frames(120);  // the menu's entrance
    if (!run.Tap("Play Button")) return;
    run.TimedFrames(150);
    run.Report();
  }
}

void BM_LevelToComplete(benchmark::State& state) {
  for (auto _ : state) {
    Transition run(state);
    if (!run.Loaded()) return;
    engine::GameObject::Create("Auto Player")->AddComponent<Brakmor::AutoPlayer>(0, 0);
    bool started = false;
    for (int i = 0; i < 36000 && !(started && !Brakmor::GameController::IsGameActive()); ++i) {
      run.Frames(1);
      started = started || Brakmor::GameController::IsGameActive();
    }
    if (!started || Brakmor::GameController::IsGameActive()) {
      state.SkipWithError("the solver did not finish level 1");
      return;
    }
    run.TimedFrames(180);
    run.Report();
  }
}

void BM_Popups(benchmark::State& state) {
  for (auto _ : state) {
    Transition run(state);
    if (!run.Loaded()) return;
    run.game.StartLevel(1);
    run.Frames(300);  // the level's entrance and the planks' settling
    for (const char* button : {"Exit Button", "Continue Button", "Exit Button", "Quit Button"}) {
      if (!run.Tap(button)) return;
      run.TimedFrames(60);
    }
    run.Report();
  }
}

}  // namespace

BENCHMARK(BM_MenuToLevel)->Args({540, 960})->Args({1080, 2340})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelToComplete)->Args({540, 960})->Args({1080, 2340})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Popups)->Args({540, 960})->Args({1080, 2340})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
