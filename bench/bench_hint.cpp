// The hint's planning: the next move of a way out, from a board as the live
// game reads it, on the shipped board that takes it longest (the start of
// the stage whose plan is slowest; later hints on a stage follow that plan
// while the board lies as foreseen). The hint must show within 0.3 s there,
// and a slice of the plan must leave the frame most of its 16.7 ms.
#include <benchmark/benchmark.h>

#include <chrono>

#include "game/autoplay/MoveChoice.h"
#include "game/hint/HintController.h"
#include "bench/support/ShippedLevels.h"
#include "game/level/LevelDatabase.h"
#include "game/solver/BoardInput.h"

namespace {

using namespace Brakmor;

const LevelDatabase& Levels() { return bench_support::ShippedLevels(); }

// Every hole may take a screw, as on a board at rest; nothing set aside.
MoveOptions OptionsFor(const BoardState& board) {
  MoveOptions options;
  options.holeTakesScrew.assign(board.Occupied().size(), true);
  return options;
}

struct Slowest {
  const StageData* stage = nullptr;
  int level = 0;
  int stageIndex = 0;
};

const Slowest& SlowestStage() {
  static const Slowest slowest = [] {
    Slowest found;
    double longest = -1.0;
    int levelNumber = 0;
    for (const LevelData& level : Levels().Levels()) {
      ++levelNumber;
      int index = 0;
      for (const StageData& stage : level.Stages()) {
        const BoardState start(BoardInput::FromStage(stage));
        const auto began = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ChooseMove(start, OptionsFor(start)).moves.data());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (seconds > longest) longest = seconds, found = {&stage, levelNumber, index};
        ++index;
      }
    }
    return found;
  }();
  return slowest;
}

void BM_HintOnSlowestBoard(benchmark::State& state) {
  const Slowest& slowest = SlowestStage();
  if (slowest.stage == nullptr) {
    state.SkipWithError("no levels");
    return;
  }
  const BoardState start(BoardInput::FromStage(*slowest.stage));
  const MoveOptions options = OptionsFor(start);
  MoveChoice choice;
  for (auto _ : state) {
    choice = ChooseMove(start, options);
    benchmark::DoNotOptimize(choice.moves.data());
  }
  state.counters["level"] = slowest.level;
  state.counters["stage"] = slowest.stageIndex + 1;
  state.counters["boards"] = static_cast<double>(choice.plan.boards);
  state.counters["moves"] = static_cast<double>(choice.moves.size());
}
BENCHMARK(BM_HintOnSlowestBoard)->Unit(benchmark::kMillisecond);

// Where there is no worker thread the same search runs a slice a frame: the
// frame's share of the work, the slowest board's first slice.
void BM_HintSliceOnSlowestBoard(benchmark::State& state) {
  const Slowest& slowest = SlowestStage();
  if (slowest.stage == nullptr) {
    state.SkipWithError("no levels");
    return;
  }
  const BoardState start(BoardInput::FromStage(*slowest.stage));
  for (auto _ : state) {
    StageSearch search = CautiousSearch(start);
    benchmark::DoNotOptimize(search.Step(HintController::SLICE_BOARDS).has_value());
  }
  state.counters["boards"] = static_cast<double>(HintController::SLICE_BOARDS);
}
BENCHMARK(BM_HintSliceOnSlowestBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
