#include "game/solver/StageSolver.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

namespace Brakmor {
namespace {

// A lower bound on the moves left: every screw that still pins a plank has
// to move at least once, and one move moves one screw. A move lowers it by
// at most one (only the moved screw can stop pinning: planks fall only once
// no screw pins them), so the first clear board the search reaches is
// reached the shortest way.
int ScrewsStillPinning(const BoardState& board) {
  std::vector<bool> pinning(board.Occupied().size(), false);
  for (size_t p = 0; p < board.Planks().size(); ++p) {
    if (!board.Planks()[p].onBoard) continue;
    for (int pin : board.Pins(static_cast<int>(p))) {
      if (pin != BoardState::NO_PIN) pinning[static_cast<size_t>(pin)] = true;
    }
  }
  return static_cast<int>(std::count(pinning.begin(), pinning.end(), true));
}

}  // namespace

SolverResult StageSolver::Solve(const BoardState& start) const {
  SolverResult result;
  if (start.IsCleared()) {
    result.outcome = SolverResult::Outcome::Solved;
    result.boards = 1;
    return result;
  }
  struct Node {
    BoardState board;
    std::size_t parent;
    BoardMove move;
    int moves;
  };
  struct Open {
    int estimate;  // moves made + the lower bound of moves left
    int moves;
    std::size_t node;
    // The heap's top is the smallest estimate, then the most moves made
    // (nearest the goal), then the oldest board.
    bool operator<(const Open& o) const {
      if (estimate != o.estimate) return estimate > o.estimate;
      if (moves != o.moves) return moves < o.moves;
      return node > o.node;
    }
  };
  std::vector<Node> nodes;
  nodes.push_back({start, 0, {}, 0});
  // Per board seen: the fewest moves it has been reached in.
  std::unordered_map<std::uint64_t, int> fewest{{start.Key(), 0}};
  std::priority_queue<Open> open;
  open.push({ScrewsStillPinning(start), 0, 0});
  while (!open.empty()) {
    const Open top = open.top();
    open.pop();
    if (fewest[nodes[top.node].board.Key()] < top.moves) continue;  // reached more cheaply since
    for (const BoardMove& move : nodes[top.node].board.LegalMoves()) {
      BoardState board = nodes[top.node].board.Apply(move);
      const int moves = top.moves + 1;
      const auto [seen, added] = fewest.try_emplace(board.Key(), moves);
      if (!added) {
        if (seen->second <= moves) continue;
        seen->second = moves;
      }
      const bool cleared = board.IsCleared();
      const int estimate = moves + ScrewsStillPinning(board);
      nodes.push_back({std::move(board), top.node, move, moves});
      if (cleared) {
        for (std::size_t at = nodes.size() - 1; at != 0; at = nodes[at].parent) result.moves.push_back(nodes[at].move);
        std::reverse(result.moves.begin(), result.moves.end());
        result.outcome = SolverResult::Outcome::Solved;
        result.boards = fewest.size();
        return result;
      }
      if (fewest.size() >= boardCap) {
        result.outcome = SolverResult::Outcome::GaveUp;
        result.boards = fewest.size();
        return result;
      }
      open.push({estimate, moves, nodes.size() - 1});
    }
  }
  result.outcome = SolverResult::Outcome::Unsolvable;
  result.boards = fewest.size();
  return result;
}

}  // namespace Brakmor
