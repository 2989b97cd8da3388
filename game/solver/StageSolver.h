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
#include <cstdint>
#include <optional>
#include <queue>
#include <vector>

#include "game/solver/BoardState.h"
#include "game/solver/VisitedBoards.h"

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

// One search, run a slice at a time, so a frame never waits for all of it:
// each Step looks at up to `boards` boards and answers the result once the
// search has ended. Solve runs one to its end.
class StageSearch {
 public:
  StageSearch(const BoardState& start, std::size_t boardCap, int gamblePenalty);
  std::optional<SolverResult> Step(std::size_t boards);

 private:
  // Every board reached is a node, kept as the way it was reached: its
  // parent and the move from there. A board waiting to be looked at is made
  // again from its parent when its turn comes; only boards already looked
  // at keep their state, packed into a few bytes, for their children. So
  // the many boards seen cost a key and a back link each.
  // Indices and board holes fit in 32 and 16 bits: a stage has at most a
  // few thousand board holes, and the search stops at its cap.
  static constexpr std::uint32_t NOT_PACKED = static_cast<std::uint32_t>(-1);
  struct Node {
    std::uint32_t parent;
    std::int16_t from;
    std::int16_t to;
    std::uint32_t packed = NOT_PACKED;  // slot in `looked`, once looked at
    BoardMove Move() const { return {from, to}; }
  };
  struct Open {
    int estimate;  // cost so far + the lower bound of moves left
    int cost;      // moves made, plus the penalty for each gamble among them
    std::uint32_t node;
    // The board's key, in halves: no padding between entries.
    std::uint32_t keyLow;
    std::uint32_t keyHigh;
    std::uint64_t Key() const { return static_cast<std::uint64_t>(keyHigh) << 32 | keyLow; }
    // The heap's top is the smallest estimate, then the largest cost so far
    // (nearest the goal), then the oldest board.
    bool operator<(const Open& o) const {
      if (estimate != o.estimate) return estimate > o.estimate;
      if (cost != o.cost) return cost < o.cost;
      return node > o.node;
    }
  };
  static Open Entry(int estimate, int cost, std::size_t node, std::uint64_t key) {
    return Open{estimate, cost, static_cast<std::uint32_t>(node), static_cast<std::uint32_t>(key),
                static_cast<std::uint32_t>(key >> 32)};
  }
  SolverResult Ended(SolverResult::Outcome outcome);

  std::size_t boardCap;
  int gamblePenalty;
  BoardState start;
  std::size_t packedSize;
  std::vector<std::uint8_t> looked;
  std::vector<Node> nodes{{0, -1, -1}};
  // Per board seen: the lowest cost it has been reached at.
  VisitedBoards cheapest;
  std::priority_queue<Open> open;
  BoardState parent;
  BoardState here;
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
