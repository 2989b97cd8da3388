#include "game/solver/StageSolver.h"

#include <algorithm>
#include <unordered_set>

namespace Brakmor {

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
  };
  std::vector<Node> nodes;
  nodes.push_back({start, 0, {}});
  std::unordered_set<std::uint64_t> seen{start.Key()};
  for (std::size_t next = 0; next < nodes.size(); ++next) {
    for (const BoardMove& move : nodes[next].board.LegalMoves()) {
      BoardState board = nodes[next].board.Apply(move);
      if (!seen.insert(board.Key()).second) continue;
      const bool cleared = board.IsCleared();
      nodes.push_back({std::move(board), next, move});
      if (cleared) {
        for (std::size_t at = nodes.size() - 1; at != 0; at = nodes[at].parent) result.moves.push_back(nodes[at].move);
        std::reverse(result.moves.begin(), result.moves.end());
        result.outcome = SolverResult::Outcome::Solved;
        result.boards = seen.size();
        return result;
      }
      if (seen.size() >= boardCap) {
        result.outcome = SolverResult::Outcome::GaveUp;
        result.boards = seen.size();
        return result;
      }
    }
  }
  result.outcome = SolverResult::Outcome::Unsolvable;
  result.boards = seen.size();
  return result;
}

}  // namespace Brakmor
