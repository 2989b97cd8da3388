#pragma once
// The checks a level must pass before the game plays it. Each problem names
// the field at fault by its path in the level file
// ("stages[1].planksData[2].plankLayer").
//
// A stage must have board holes and planks; every plank needs a known type,
// a layer of 0 or more, no zero scale, and at least one screw through one of
// its holes (a plank no screw holds would fall before the player could
// touch it); every screw must pass through a plank hole, and no two board
// holes may sit on one spot. A plank hole over no board hole is fine: planks
// may overhang the holes or cover nothing. Whether a level can be solved is
// not checked here.
#include <vector>

#include "engine/json/JsonProblem.h"
#include "game/level/LevelData.h"

namespace Brakmor {

class LevelValidator {
 public:
  // A screw binds the board hole and the plank holes within this distance of
  // it, in board units (inclusive).
  static constexpr float SCREW_BINDING_DISTANCE = 0.1f;
  // What one level may hold: far more than a phone's board shows, few
  // enough that every check stays quick. A stage past them is refused and
  // not checked further.
  static constexpr size_t MAX_STAGES = 100;
  static constexpr size_t MAX_BOARD_HOLES = 2000;
  static constexpr size_t MAX_PLANKS = 500;
  static constexpr size_t MAX_PLANK_HOLES = 64;

  static std::vector<engine::JsonProblem> Validate(const LevelData& level);
  // The level holds no more than the limits above.
  static bool WithinLimits(const LevelData& level);
};

}  // namespace Brakmor
