/*
 * Walks the boards reachable from a start, depth first, until a gamble or a blocked plank turns
 * up, the cap is passed or no board is waiting; only the last of these sets `complete`.
 */
#include "game/solver/StageSurvey.h"

#include <algorithm>
#include <vector>

#include "game/solver/VisitedBoards.h"

namespace Brakmor {
namespace {

bool AnyBlocked(const BoardState& board) {
  return std::any_of(board.Planks().begin(), board.Planks().end(),
                     [](const BoardState::Plank& p) { return p.onBoard && p.blocked; });
}

}  // namespace

SurveyResult StageSurvey::Survey(const BoardState& start, std::size_t boardCap) {
  SurveyResult result;
  VisitedBoards seen;
  seen.TryEmplace(start.Key(), 0);
  std::vector<BoardState> waiting{start};
  result.chance = AnyBlocked(start);
  while (!waiting.empty() && !result.chance) {
    const BoardState here = std::move(waiting.back());
    waiting.pop_back();
    for (const BoardMove& move : here.LegalMoves()) {
      BoardState next = here.Apply(move);
      // Tested before the lookup in `seen`, since a gambling move may lead to a board already
      // known.
      if (next.Gambles() > here.Gambles() || AnyBlocked(next)) {
        result.chance = true;
        break;
      }
      if (!seen.TryEmplace(next.Key(), 0).second) continue;
      // Returns with both flags false: with a cap of 3, the fourth distinct board ends the survey
      // undecided.
      if (seen.Size() > boardCap) {
        result.boards = seen.Size();
        return result;
      }
      waiting.push_back(std::move(next));
    }
  }
  result.complete = !result.chance;
  result.boards = seen.Size();
  return result;
}

}  // namespace Brakmor
