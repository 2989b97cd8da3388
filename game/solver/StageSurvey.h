#pragma once
// Every board a stage can reach from its start, looked at once each: whether
// some move, from some board the player can reach, has an outcome the model
// cannot promise. That is a plank let go nearly upright with two ways to
// fall (BoardState::Gambles), or a plank left swinging against a screw or a
// plank of its layer (BoardState::Plank::blocked), where the real physics
// may jam it somewhere else than the model says. A stage with neither plays
// the same for every player, on every device. Only a survey that saw every
// reachable board (`complete`) can vouch for a stage.
#include <cstddef>

#include "game/solver/BoardState.h"

namespace Brakmor {

struct SurveyResult {
  bool complete = false;  // every reachable board was seen within the cap
  bool chance = false;    // some reachable move leaves its outcome to chance
  std::size_t boards = 0; // distinct boards seen
};

class StageSurvey {
 public:
  static constexpr std::size_t DEFAULT_BOARD_CAP = 20000;

  // Stops at the first move left to chance or once `boardCap` boards are seen.
  static SurveyResult Survey(const BoardState& start, std::size_t boardCap = DEFAULT_BOARD_CAP);
};

}  // namespace Brakmor
