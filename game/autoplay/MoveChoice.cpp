/*
 * Chooses a move by trying cheaper sources first: the rest of the last plan, then a fresh solver
 * plan, then a trial of each legal move the game takes. ChooseMove runs them in that order, while
 * ChooseMoveFrom starts from a solver answer the caller already has, such as one from a sliced
 * CautiousSearch. The board foreseen in one choice can come back in the next call's MoveOptions,
 * where ChooseFromLastPlan compares the live board with it.
 */
#include "game/autoplay/MoveChoice.h"

#include <algorithm>
#include <optional>

namespace Brakmor {
namespace {

// A negative target turns into a huge index in the cast and fails the size check, so NO_PIN-like
// values never reach the vectors.
bool GameTakes(const BoardState& board, const MoveOptions& options, BoardMove move) {
  const auto hole = static_cast<size_t>(move.to);
  return move.from >= 0 && static_cast<size_t>(move.from) < board.Occupied().size() &&
         board.Occupied()[static_cast<size_t>(move.from)] && hole < options.holeTakesScrew.size() &&
         options.holeTakesScrew[hole] &&
         std::find(options.setAside.begin(), options.setAside.end(), move) == options.setAside.end();
}

// The choice with the board its first move leaves, when the board takes it.
MoveChoice Foreseeing(const BoardState& board, MoveChoice choice) {
  // The first move may come from the old plan and not be legal on this board, so Apply runs only
  // after CanMove; foreseen then stays empty and the next call cannot follow on without a search.
  if (!choice.blind && !choice.moves.empty() && board.CanMove(choice.moves.front())) {
    choice.foreseen = board.Apply(choice.moves.front());
  }
  return choice;
}

}  // namespace

StageSolver CautiousSolver() {
  return StageSolver(StageSolver::DEFAULT_BOARD_CAP, StageSolver::CAUTIOUS_GAMBLE_PENALTY);
}

StageSearch CautiousSearch(const BoardState& board) {
  return StageSearch(board, StageSolver::DEFAULT_BOARD_CAP, StageSolver::CAUTIOUS_GAMBLE_PENALTY);
}

std::optional<MoveChoice> ChooseFromLastPlan(const BoardState& board, const MoveOptions& options) {
  const std::vector<BoardMove>& rest = options.lastPlanRest;
  // The emptiness tests must come first: they guard the dereference of foreseen and rest.front().
  if (!options.foreseen || rest.empty() || !board.LiesLike(*options.foreseen, options.poseSlack, options.angleSlack) ||
      !GameTakes(board, options, rest.front())) {
    return std::nullopt;
  }
  MoveChoice choice;
  choice.plan.outcome = SolverResult::Outcome::Solved;
  choice.plan.moves = choice.moves = rest;
  return Foreseeing(board, std::move(choice));
}

MoveChoice ChooseMove(const BoardState& board, const MoveOptions& options) {
  if (std::optional<MoveChoice> following = ChooseFromLastPlan(board, options)) return *std::move(following);
  return ChooseMoveFrom(board, options, CautiousSolver().Solve(board));
}

MoveChoice ChooseMoveFrom(const BoardState& board, const MoveOptions& options, SolverResult plan) {
  MoveChoice choice;
  const std::vector<BoardMove>& rest = options.lastPlanRest;
  choice.plan = std::move(plan);
  // Without a solution the old plan's remaining moves stand in, even though the board may no
  // longer match them.
  choice.moves = choice.plan.outcome == SolverResult::Outcome::Solved ? choice.plan.moves : rest;
  if (!choice.moves.empty() && GameTakes(board, options, choice.moves.front())) {
    return Foreseeing(board, std::move(choice));
  }
  // No board a move leads to can be cleared either: only a blind move is left to look for.
  if (choice.plan.outcome == SolverResult::Outcome::Unsolvable && choice.moves.empty() && !options.blindAllowed) {
    return choice;
  }

  std::optional<std::vector<BoardMove>> best;
  std::optional<BoardMove> fewestPlanks;
  int fewestLeft = 0;
  for (const BoardMove candidate : board.LegalMoves()) {
    if (!GameTakes(board, options, candidate)) continue;
    const BoardState next = board.Apply(candidate);
    // Recorded before the search below, so a blind move is at hand even if no candidate leads to a
    // solution.
    if (!fewestPlanks || next.PlanksLeft() < fewestLeft) {
      fewestPlanks = candidate;
      fewestLeft = next.PlanksLeft();
    }
    // A full search per candidate makes this loop the costly part of a choice.
    const SolverResult after = CautiousSolver().Solve(next);
    if (after.outcome != SolverResult::Outcome::Solved) continue;
    // The candidate counts as one move: with a best of 4 moves, a follow-up of 3 ties and the
    // earlier candidate stays, while one of 2 replaces it.
    if (!best || after.moves.size() + 1 < best->size()) {
      best = std::vector<BoardMove>{candidate};
      best->insert(best->end(), after.moves.begin(), after.moves.end());
    }
  }
  if (best) {
    choice.moves = std::move(*best);
  } else if (fewestPlanks && options.blindAllowed) {
    choice.moves = {*fewestPlanks};
    choice.blind = true;
  }
  // Otherwise the planned move stands: a plank swinging near its target may yet clear it.
  return Foreseeing(board, std::move(choice));
}

}  // namespace Brakmor
