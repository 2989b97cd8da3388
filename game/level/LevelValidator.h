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

#include "engine/json/JsonReader.h"
#include "game/level/LevelData.h"

namespace Brakmor {

class LevelValidator {
 public:
  // A screw binds the board hole and the plank holes within this distance of
  // it, in board units (inclusive).
  static constexpr float SCREW_BINDING_DISTANCE = 0.1f;

  static std::vector<engine::JsonProblem> Validate(const LevelData& level);
};

}  // namespace Brakmor
