#pragma once
// What the autoplayer plays next from a reading of the live board: the first
// move of the cheapest plan (a cautious search, which takes a short detour
// rather than let a plank go upright to fall either way), or, where the
// board as read has no solution, the rest of the last plan. A board that
// lies as the last plan foresaw it (BoardState::LiesLike, within the slack
// the options give) goes on with that
// plan without a new search. When the game
// would not take that move now (a plank the reading misjudges lies over its
// target, or the move was set aside), the move the game takes that leaves the
// shortest solution; with none, if allowed, the one that leaves the fewest
// planks. Plain data in and out, so it can run on a worker thread.
#include <optional>
#include <vector>

#include "game/solver/BoardState.h"
#include "game/solver/StageSolver.h"

namespace Brakmor {

// What the game allows now, read from the live scene.
struct MoveOptions {
  // Per board hole: free, and a tap there would take the picked-up screw.
  std::vector<bool> holeTakesScrew;
  // Moves not to play again yet (their screw was put back down).
  std::vector<BoardMove> setAside;
  // The moves of the last plan still to come on this stage; empty for none.
  std::vector<BoardMove> lastPlanRest;
  // The board the last plan foresaw after its first move, when lastPlanRest
  // is the rest of a plan.
  std::optional<BoardState> foreseen;
  // How far a plank of the board may lie from where foreseen has it, and
  // that plan still go on (BoardState::LiesLike).
  float poseSlack = BoardState::POSE_SLACK;
  float angleSlack = BoardState::ANGLE_SLACK;
  // Whether a move may be played with no solution in sight.
  bool blindAllowed = false;
};

struct MoveChoice {
  // The solver's answer from the board as read.
  SolverResult plan;
  // The move to play first, then the moves expected to follow; empty: none.
  std::vector<BoardMove> moves;
  // Chosen with no solution in sight.
  bool blind = false;
  // The board the first move leaves, as the solver sees it; none for a
  // blind move.
  std::optional<BoardState> foreseen;
};

// The solver the choice plans with, and the same search to run in slices.
StageSolver CautiousSolver();
StageSearch CautiousSearch(const BoardState& board);

MoveChoice ChooseMove(const BoardState& board, const MoveOptions& options);
// The choice when it goes on with the last plan (the board lies as that plan
// foresaw and the game takes its next move), made without a search.
std::optional<MoveChoice> ChooseFromLastPlan(const BoardState& board, const MoveOptions& options);
// The choice given the cautious solver's answer from the board.
MoveChoice ChooseMoveFrom(const BoardState& board, const MoveOptions& options, SolverResult plan);

}  // namespace Brakmor
