/*
 * Runs an A* search for the cheapest way to clear a board. The constructor queues the start; each
 * Step pops the lowest estimates, rebuilds each board from its parent's packed state and queues
 * what its moves lead to. The search's whole state lives in members, so Step can be called again
 * until it answers, as Solve does.
 */
#include "game/solver/StageSolver.h"

#include <algorithm>

namespace Brakmor {

StageSearch::StageSearch(const BoardState& start, std::size_t boardCap, int gamblePenalty)
    : boardCap(boardCap),
      gamblePenalty(gamblePenalty),
      start(start),
      packedSize(start.PackedSize()),
      parent(start),
      here(start) {
  cheapest.TryEmplace(start.Key(), 0);
  open.push(Entry(start.ScrewsStillPinning(), 0, 0, start.Key()));
}

SolverResult StageSearch::Ended(SolverResult::Outcome outcome) {
  SolverResult result;
  result.outcome = outcome;
  result.boards = cheapest.Size();
  return result;
}

std::optional<SolverResult> StageSearch::Step(std::size_t boards) {
  for (std::size_t lookedAt = 0; lookedAt < boards; ++lookedAt) {
    if (open.empty()) return Ended(SolverResult::Outcome::Unsolvable);
    const Open top = open.top();
    open.pop();
    // A cheaper way queues a second entry and leaves the first in the heap, so the dearer one is
    // dropped here.
    if (*cheapest.Find(top.Key()) < top.cost) continue;  // reached more cheaply since
    // Use this reference only before the loop below, whose push_back may move the nodes.
    Node& node = nodes[top.node];
    // Node 0 is the start, which `here` holds from the constructor; any other node's parent was
    // packed before the node was queued.
    if (top.node != 0) {
      parent.Unpack(looked.data() + nodes[node.parent].packed * packedSize);
      here = parent.Apply(node.Move());
    }
    if (here.IsCleared()) {
      // Nothing left in the heap is cheaper: the lower bound never overestimates.
      SolverResult result = Ended(SolverResult::Outcome::Solved);
      for (std::size_t at = top.node; at != 0; at = nodes[at].parent) result.moves.push_back(nodes[at].Move());
      std::reverse(result.moves.begin(), result.moves.end());
      result.gambles = here.Gambles() - start.Gambles();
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
      // Gambles add up along the way, so the difference is this move's own: from cost 3 with
      // penalty 1, a move adding one gamble gives 3 + 1 + 1 = 5.
      const int cost = top.cost + 1 + gamblePenalty * (board.Gambles() - gamblesHere);
      const auto [seen, added] = cheapest.TryEmplace(key, cost);
      if (!added) {
        if (*seen <= cost) continue;
        *seen = cost;
      }
      const int estimate = cost + board.ScrewsStillPinning();
      nodes.push_back({top.node, static_cast<std::int16_t>(move.from), static_cast<std::int16_t>(move.to)});
      if (cheapest.Size() >= boardCap) return Ended(SolverResult::Outcome::GaveUp);
      open.push(Entry(estimate, cost, nodes.size() - 1, key));
    }
  }
  return std::nullopt;
}

SolverResult StageSolver::Solve(const BoardState& start) const {
  StageSearch search(start, boardCap, gamblePenalty);
  for (;;) {
    if (std::optional<SolverResult> result = search.Step(SIZE_MAX)) return *result;
  }
}

}  // namespace Brakmor
