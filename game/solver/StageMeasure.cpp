#include "game/solver/StageMeasure.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Brakmor {
namespace {

// Legal moves from `board` and how many of them lead nowhere.
void CountDeadEnds(const StageSolver& solver, const BoardState& board, int& moves, int& deadEnds) {
  for (const BoardMove& move : board.LegalMoves()) {
    ++moves;
    if (solver.Solve(board.Apply(move)).outcome == SolverResult::Outcome::Unsolvable) ++deadEnds;
  }
}

// Distinct ways to clear `board` in exactly `left` moves, up to the cap: a
// depth-first count, pruned by the lower bound on the moves left and
// remembered per board and moves left.
class SolutionCount {
 public:
  int Of(const BoardState& board, int left) {
    if (board.IsCleared()) return 1;
    if (left == 0 || board.ScrewsStillPinning() > left || looked >= StageMeasure::SOLUTION_BUDGET) return 0;
    const std::uint64_t key = board.Key() * 131u + static_cast<std::uint64_t>(left);
    if (const auto known = memo.find(key); known != memo.end()) return known->second;
    ++looked;
    int count = 0;
    for (const BoardMove& move : board.LegalMoves()) {
      count = std::min(StageMeasure::SOLUTION_CAP, count + Of(board.Apply(move), left - 1));
      if (count == StageMeasure::SOLUTION_CAP) break;
    }
    memo.emplace(key, count);
    return count;
  }

 private:
  std::unordered_map<std::uint64_t, int> memo;
  std::size_t looked = 0;
};

// Every board reachable from the start, with its moves' boards in the order
// of LegalMoves and its distance from a clear board; small stages fit, and
// then every count is exact and costs one walk over them.
struct Graph {
  static constexpr int NO_WAY = -1;
  std::vector<std::vector<int>> next;
  std::vector<int> distance;  // moves to a clear board, NO_WAY for a dead end

  // False when the stage reaches more than `cap` boards.
  bool Build(const BoardState& start, std::size_t cap) {
    std::unordered_map<std::uint64_t, int> index{{start.Key(), 0}};
    std::vector<BoardState> boards{start};
    std::vector<bool> cleared{start.IsCleared()};
    for (size_t at = 0; at < boards.size(); ++at) {
      std::vector<int> children;
      const BoardState here = boards[at];  // a copy: adding boards may move them
      for (const BoardMove& move : here.LegalMoves()) {
        BoardState board = here.Apply(move);
        const auto [it, added] = index.emplace(board.Key(), static_cast<int>(boards.size()));
        if (added) {
          if (boards.size() >= cap) return false;
          cleared.push_back(board.IsCleared());
          boards.push_back(std::move(board));
        }
        children.push_back(it->second);
      }
      next.push_back(std::move(children));
    }
    // Distances by rounds back from the clear boards.
    distance.assign(next.size(), NO_WAY);
    std::vector<std::vector<int>> previous(next.size());
    std::vector<int> round;
    for (size_t b = 0; b < next.size(); ++b) {
      for (int c : next[b]) previous[static_cast<size_t>(c)].push_back(static_cast<int>(b));
      if (cleared[b]) distance[b] = 0, round.push_back(static_cast<int>(b));
    }
    for (int d = 1; !round.empty(); ++d) {
      std::vector<int> following;
      for (int b : round) {
        for (int p : previous[static_cast<size_t>(b)]) {
          if (distance[static_cast<size_t>(p)] == NO_WAY) distance[static_cast<size_t>(p)] = d, following.push_back(p);
        }
      }
      round = std::move(following);
    }
    return true;
  }

  void Measure(StageMeasure& m) const {
    const auto deadEnds = [&](int b, int& moves, int& dead) {
      for (int c : next[static_cast<size_t>(b)]) {
        ++moves;
        if (distance[static_cast<size_t>(c)] == NO_WAY) ++dead;
      }
    };
    deadEnds(0, m.firstMoves, m.firstDeadEnds);
    if (distance[0] == NO_WAY) {
      m.outcome = SolverResult::Outcome::Unsolvable;
      return;
    }
    m.outcome = SolverResult::Outcome::Solved;
    m.shortest = distance[0];
    // Ways through, counted by distance upwards, capped.
    std::vector<int> ways(next.size(), 0);
    std::vector<std::vector<int>> byDistance(static_cast<size_t>(m.shortest) + 1);
    for (size_t b = 0; b < next.size(); ++b) {
      if (distance[b] != NO_WAY && distance[b] <= m.shortest) byDistance[static_cast<size_t>(distance[b])].push_back(static_cast<int>(b));
    }
    for (int b : byDistance[0]) ways[static_cast<size_t>(b)] = 1;
    for (size_t d = 1; d < byDistance.size(); ++d) {
      for (int b : byDistance[d]) {
        int count = 0;
        for (int c : next[static_cast<size_t>(b)]) {
          if (distance[static_cast<size_t>(c)] == static_cast<int>(d) - 1) count = std::min(StageMeasure::SOLUTION_CAP, count + ways[static_cast<size_t>(c)]);
        }
        ways[static_cast<size_t>(b)] = count;
      }
    }
    m.solutions = ways[0];
    for (int b = 0; distance[static_cast<size_t>(b)] > 0;) {
      deadEnds(b, m.pathMoves, m.pathDeadEnds);
      for (int c : next[static_cast<size_t>(b)]) {
        if (distance[static_cast<size_t>(c)] == distance[static_cast<size_t>(b)] - 1) {
          b = c;
          break;
        }
      }
    }
  }
};

}  // namespace

StageMeasure StageMeasure::Of(const BoardState& start) {
  StageMeasure measure;
  const StageSolver cautious(StageSolver::DEFAULT_BOARD_CAP, StageSolver::CAUTIOUS_GAMBLE_PENALTY);
  Graph graph;
  if (graph.Build(start, GRAPH_CAP)) {
    graph.Measure(measure);
    if (measure.outcome == SolverResult::Outcome::Solved) measure.gambles = cautious.Solve(start).gambles;
    return measure;
  }
  const StageSolver solver;
  const SolverResult shortest = solver.Solve(start);
  measure.outcome = shortest.outcome;
  CountDeadEnds(solver, start, measure.firstMoves, measure.firstDeadEnds);
  if (shortest.outcome != SolverResult::Outcome::Solved) return measure;
  measure.shortest = static_cast<int>(shortest.moves.size());
  BoardState board = start;
  for (const BoardMove& move : shortest.moves) {
    CountDeadEnds(solver, board, measure.pathMoves, measure.pathDeadEnds);
    board = board.Apply(move);
  }
  measure.solutions = SolutionCount().Of(start, measure.shortest);
  measure.gambles = cautious.Solve(start).gambles;
  return measure;
}

float StageMeasure::PathDeadEndShare() const {
  return pathMoves == 0 ? 0.0f : static_cast<float>(pathDeadEnds) / static_cast<float>(pathMoves);
}

float StageMeasure::Difficulty() const {
  return static_cast<float>(shortest) + DEAD_END_WEIGHT * PathDeadEndShare();
}

}  // namespace Brakmor
