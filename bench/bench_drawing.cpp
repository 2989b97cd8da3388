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
//
// And the drawing alone (the Render phase: world, interface, the frame
// kept in memory) averaged over every frame of the built-in solver playing
// the shipped levels one after another, pages between levels included, as
// a player of the headless or card-less build would see them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/WorldPainter.h"
#include "game/autoplay/AutoPlayer.h"
#include "support/DrawnGame.h"

namespace {

using bench_support::DrawnGame;
using bench_support::FRAME;
using bench_support::ThreadMilliseconds;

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
  if (const std::string error = game.PlayToTheBusiestStage(); !error.empty()) {
    state.SkipWithError(error.c_str());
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

// The solver plays levels 1, 1 + stride, 1 + 2 × stride, ... one after
// another as --autoplay does; the one iteration is the whole run.
void BM_AutoplayDrawing(benchmark::State& state) {
  DrawnGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!game.ok || !game.FinishLoading()) {
    state.SkipWithError("the game did not load");
    return;
  }
  const int stride = static_cast<int>(state.range(2));
  const int levels = game.content.levels.AmountOfLevels();
  // Frames a level may take at most (ten minutes of game time, past the
  // autoplayer's own limit), and frames from one level's end to the next's start.
  constexpr int frameCap = 36000;
  constexpr int betweenLevels = static_cast<int>(Brakmor::AutoPlayer::LEAVE_DELAY / FRAME) + 1;
  int played = 0;
  int completed = 0;
  for (auto _ : state) {
    const double drawingBefore = game.drawingMs;
    const std::uint64_t framesBefore = game.drawnFrames;
    for (int level = 0; level < levels; level += stride) {
      auto& player = engine::GameObject::Create("Auto Player")->AddComponent<Brakmor::AutoPlayer>(level, level);
      for (int frame = 0; frame < frameCap && !player.Finished(); ++frame) game.engine->Frame(FRAME);
      for (int frame = 0; frame < betweenLevels; ++frame) game.engine->Frame(FRAME);
      ++played;
      if (!player.Outcomes().empty() && player.Outcomes().front().completed) ++completed;
      engine::GameObject::Destroy(&player.GetGameObject());
    }
    const double frames = static_cast<double>(game.drawnFrames - framesBefore);
    state.counters["drawing_ms_per_frame"] = frames > 0 ? (game.drawingMs - drawingBefore) / frames : 0.0;
    state.counters["frames"] = frames;
  }
  state.counters["levels"] = played;
  state.counters["completed"] = completed;
}
// Every fourth of the 200 shipped levels at phone size (50 levels, about
// 150,000 frames), every eighth at the large size: all of them drawn would
// take over half an hour at the large size before the drawing was made faster.
BENCHMARK(BM_AutoplayDrawing)
    ->Args({540, 960, 4})
    ->Args({1080, 2340, 8})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
