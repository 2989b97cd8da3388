#include "game/solver/StageSolver.h"

#include <algorithm>
#include <cstdint>
#include <queue>

#include "game/solver/VisitedBoards.h"

namespace Brakmor {

SolverResult StageSolver::Solve(const BoardState& start) const {
  SolverResult result;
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
  const auto Entry = [](int estimate, int cost, std::size_t node, std::uint64_t key) {
    return Open{estimate, cost, static_cast<std::uint32_t>(node), static_cast<std::uint32_t>(key),
                static_cast<std::uint32_t>(key >> 32)};
  };
  const std::size_t packedSize = start.PackedSize();
  std::vector<std::uint8_t> looked;
  std::vector<Node> nodes{{0, -1, -1}};
  // Per board seen: the lowest cost it has been reached at.
  VisitedBoards cheapest;
  cheapest.TryEmplace(start.Key(), 0);
  std::priority_queue<Open> open;
  open.push(Entry(start.ScrewsStillPinning(), 0, 0, start.Key()));
  BoardState parent = start;
  BoardState here = start;
  while (!open.empty()) {
    const Open top = open.top();
    open.pop();
    if (*cheapest.Find(top.Key()) < top.cost) continue;  // reached more cheaply since
    Node& node = nodes[top.node];
    if (top.node != 0) {
      parent.Unpack(looked.data() + nodes[node.parent].packed * packedSize);
      here = parent.Apply(node.Move());
    }
    if (here.IsCleared()) {
      // Nothing left in the heap is cheaper: the lower bound never overestimates.
      for (std::size_t at = top.node; at != 0; at = nodes[at].parent) result.moves.push_back(nodes[at].Move());
      std::reverse(result.moves.begin(), result.moves.end());
      result.outcome = SolverResult::Outcome::Solved;
      result.gambles = here.Gambles() - start.Gambles();
      result.boards = cheapest.Size();
      return result;
    }
    if (node.packed == NOT_PACKED) {
      node.packed = static_cast<std::uint32_t>(looked.size() / packedSize);
      looked.resize(looked.size() + packedSize);
      here.Pack(looked.data() + node.packed * packedSize);
    }
    const int gamblesHere = here.Gambles();
    for (const BoardMove& move : here.LegalMoves()) {
      const BoardState board = here.Apply(move);
      const std::uint64_t key = board.Key();
      const int cost = top.cost + 1 + gamblePenalty * (board.Gambles() - gamblesHere);
      const auto [seen, added] = cheapest.TryEmplace(key, cost);
      if (!added) {
        if (*seen <= cost) continue;
        *seen = cost;
      }
      const int estimate = cost + board.ScrewsStillPinning();
      nodes.push_back({top.node, static_cast<std::int16_t>(move.from), static_cast<std::int16_t>(move.to)});
      if (cheapest.Size() >= boardCap) {
        result.outcome = SolverResult::Outcome::GaveUp;
        result.boards = cheapest.Size();
        return result;
      }
      open.push(Entry(estimate, cost, nodes.size() - 1, key));
    }
  }
  result.outcome = SolverResult::Outcome::Unsolvable;
  result.boards = cheapest.Size();
  return result;
}

}  // namespace Brakmor
