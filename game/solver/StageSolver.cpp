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
  struct Node {
    BoardState board;
    std::size_t parent;
    BoardMove move;
    int cost;  // moves made, plus the penalty for each gamble among them
  };
  struct Open {
    int estimate;  // cost so far + the lower bound of moves left
    int cost;
    std::size_t node;
    // The heap's top is the smallest estimate, then the largest cost so far
    // (nearest the goal), then the oldest board.
    bool operator<(const Open& o) const {
      if (estimate != o.estimate) return estimate > o.estimate;
      if (cost != o.cost) return cost < o.cost;
      return node > o.node;
    }
  };
  std::vector<Node> nodes;
  nodes.push_back({start, 0, {}, 0});
  // Per board seen: the lowest cost it has been reached at.
  std::unordered_map<std::uint64_t, int> cheapest{{start.Key(), 0}};
  std::priority_queue<Open> open;
  open.push({ScrewsStillPinning(start), 0, 0});
  while (!open.empty()) {
    const Open top = open.top();
    open.pop();
    const BoardState& here = nodes[top.node].board;  // valid until a node is added
    if (cheapest[here.Key()] < top.cost) continue;  // reached more cheaply since
    if (here.IsCleared()) {
      // Nothing left in the heap is cheaper: the lower bound never overestimates.
      for (std::size_t at = top.node; at != 0; at = nodes[at].parent) result.moves.push_back(nodes[at].move);
      std::reverse(result.moves.begin(), result.moves.end());
      result.outcome = SolverResult::Outcome::Solved;
      result.gambles = here.Gambles() - start.Gambles();
      result.boards = cheapest.size();
      return result;
    }
    const int gamblesHere = here.Gambles();
    for (const BoardMove& move : here.LegalMoves()) {
      BoardState board = nodes[top.node].board.Apply(move);
      const int cost = top.cost + 1 + gamblePenalty * (board.Gambles() - gamblesHere);
      const auto [seen, added] = cheapest.try_emplace(board.Key(), cost);
      if (!added) {
        if (seen->second <= cost) continue;
        seen->second = cost;
      }
      const int estimate = cost + ScrewsStillPinning(board);
      nodes.push_back({std::move(board), top.node, move, cost});
      if (cheapest.size() >= boardCap) {
        result.outcome = SolverResult::Outcome::GaveUp;
        result.boards = cheapest.size();
        return result;
      }
      open.push({estimate, cost, nodes.size() - 1});
    }
  }
  result.outcome = SolverResult::Outcome::Unsolvable;
  result.boards = cheapest.size();
  return result;
}

}  // namespace Brakmor
