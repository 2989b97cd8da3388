#pragma once
// Search for the shortest sequence of screw moves that clears a board: a
// best-first search guided by a lower bound on the moves left (each screw
// that still pins a plank must move), so it looks at few boards beyond the
// shortest way. Boards that play the same (BoardState::Key) are kept once;
// the search gives up after a cap on the boards it has seen. It can start
// from any board, so a player of the live game can ask again after each
// move, from the board as it really came to rest.
//
// A cautious search (a gamble penalty above 0) weighs each move that lets a
// plank go with two ways to fall (BoardState::Gambles) as that many extra
// moves: it takes a longer way that leaves nothing to chance when there is
// one within reach. The result is then the cheapest sequence by that
// weighing rather than the shortest.
#include <cstddef>
#include <vector>

#include "game/solver/BoardState.h"

namespace Brakmor {

struct SolverResult {
  enum class Outcome { Solved, Unsolvable, GaveUp };
  Outcome outcome = Outcome::Unsolvable;
  // The shortest (or, cautious, cheapest) clearing sequence when solved;
  // empty otherwise (and for a board that is already clear).
  std::vector<BoardMove> moves;
  // Moves of that sequence that gamble.
  int gambles = 0;
  // Distinct boards seen.
  std::size_t boards = 0;
};

class StageSolver {
 public:
  static constexpr std::size_t DEFAULT_BOARD_CAP = 150000;
  // What a cautious search weighs a gamble at: worth a detour of a move.
  static constexpr int CAUTIOUS_GAMBLE_PENALTY = 1;

  explicit StageSolver(std::size_t boardCap = DEFAULT_BOARD_CAP, int gamblePenalty = 0)
      : boardCap(boardCap), gamblePenalty(gamblePenalty) {}

  SolverResult Solve(const BoardState& start) const;

 private:
  std::size_t boardCap;
  int gamblePenalty;
};

}  // namespace Brakmor
