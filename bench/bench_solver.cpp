// The solver on the shipped levels: the hardest stage (the one whose search
// sees the most boards) and every stage of every level, per level.
#include <benchmark/benchmark.h>


#include "bench/support/ShippedLevels.h"
#include "game/level/LevelDatabase.h"
#include "game/solver/BoardInput.h"
#include "game/solver/StageSolver.h"

namespace {

using namespace Brakmor;

const LevelDatabase& Levels() { return bench_support::ShippedLevels(); }

// Solves every stage once, on the first call, and remembers the winner. Null means no stage had a
// board count above zero, as with an empty database.
const StageData* Hardest() {
  static const StageData* hardest = [] {
    const StageData* found = nullptr;
    size_t most = 0;
    for (const LevelData& level : Levels().Levels()) {
      for (const StageData& stage : level.Stages()) {
        const size_t boards = StageSolver().Solve(BoardState(BoardInput::FromStage(stage))).boards;
        // Strictly greater, so the first of equals stays: counts of 10, 40, 40 pick the second
        // stage.
        if (boards > most) most = boards, found = &stage;
      }
    }
    return found;
  }();
  return hardest;
}

void BM_SolveHardestStage(benchmark::State& state) {
  const StageData* stage = Hardest();
  if (!stage) {
    state.SkipWithError("no levels");
    return;
  }
  // Finding the stage and converting it to a board both happen before the loop, so only the search
  // is timed.
  const BoardState start(BoardInput::FromStage(*stage));
  SolverResult result;
  for (auto _ : state) {
    result = StageSolver().Solve(start);
    benchmark::DoNotOptimize(result.moves.data());
  }
  state.counters["boards"] = static_cast<double>(result.boards);
  state.counters["moves"] = static_cast<double>(result.moves.size());
}
BENCHMARK(BM_SolveHardestStage)->Unit(benchmark::kMillisecond);

// One iteration solves every stage of one level, cycling through the levels.
void BM_SolveLevel(benchmark::State& state) {
  const std::vector<LevelData>& levels = Levels().Levels();
  if (levels.empty()) {
    state.SkipWithError("no levels");
    return;
  }
  size_t next = 0;
  for (auto _ : state) {
    for (const StageData& stage : levels[next].Stages()) {
      // Here the conversion from stage data to a board is part of the measured time.
      benchmark::DoNotOptimize(StageSolver().Solve(BoardState(BoardInput::FromStage(stage))).boards);
    }
    // Wraps to the first level after the last: three levels run 0, 1, 2, 0. The empty check above
    // also keeps this from dividing by zero.
    next = (next + 1) % levels.size();
  }
}
BENCHMARK(BM_SolveLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
