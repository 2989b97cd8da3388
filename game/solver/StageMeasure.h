#pragma once
// How hard a stage is, as the level tool's table and its generator count it:
// - `shortest`: the moves of the shortest solution;
// - `firstDeadEnds` of `firstMoves`: legal first moves after which no
//   sequence clears the stage;
// - `pathDeadEnds` of `pathMoves`: the same over every board along the
//   shortest solution (the start and each board it passes), so a stage
//   that stays treacherous to the end counts more than one with a single
//   trap at the start;
// - `solutions`: distinct shortest solutions, counted up to SOLUTION_CAP
//   (few ways through is harder to find than many);
// - `gambles`: moves of the cautious solution that leave a plank to fall
//   either way (0 for a stage that leaves nothing to chance).
// A stage that reaches at most GRAPH_CAP boards is measured over all of
// them at once; a bigger one with the solver, from each board in turn,
// where a move whose board the solver gives up on counts as no dead end.
#include <cstddef>

#include "game/solver/BoardState.h"
#include "game/solver/StageSolver.h"

namespace Brakmor {

struct StageMeasure {
  static constexpr int SOLUTION_CAP = 100;
  static constexpr std::size_t GRAPH_CAP = 40000;
  // Boards the count of solutions may look at before it stops short.
  static constexpr std::size_t SOLUTION_BUDGET = 200000;

  SolverResult::Outcome outcome = SolverResult::Outcome::Unsolvable;
  int shortest = 0;
  int firstMoves = 0;
  int firstDeadEnds = 0;
  int pathMoves = 0;
  int pathDeadEnds = 0;
  int solutions = 0;
  int gambles = 0;

  // What each board along the shortest way that hides a dead end adds, in
  // moves: a share of 1 (every move but the right ones a trap) makes a stage
  // count as much as this many more moves.
  static constexpr float DEAD_END_WEIGHT = 20.0f;

  static StageMeasure Of(const BoardState& start);

  float PathDeadEndShare() const;
  // The shortest solution plus DEAD_END_WEIGHT times the dead-end share
  // along it: more moves, and more traps among them, make it harder.
  float Difficulty() const;
};

}  // namespace Brakmor
