#pragma once
// Board checks a level must pass on top of LevelValidator's, made with the
// planks' real outlines: every plank lies on the visible board, every board
// hole lies on it, and no screw is in conflict with a plank: a plank that
// lies over a screw must have a hole lined up with it (within the binding
// distance), else the screw would run through the plank's body or rub the
// rim of a hole that does not line up; planks of one layer do not overlap;
// board holes lie far enough apart for a tap to tell them apart;
// a plank held by one screw starts at rest. Problems name the field at fault as
// LevelValidator's do ("stages[1].planksData[2]").
#include <vector>

#include <glm/glm.hpp>

#include "engine/json/JsonProblem.h"
#include "game/level/LevelData.h"
#include "game/solver/BoardInput.h"

namespace Brakmor {

class StageChecks {
 public:
  // Half the board's face (its size inside the frame), board units.
  static glm::vec2 VisibleBoardHalfSize();

  static std::vector<engine::JsonProblem> Check(const LevelData& level, const SolverRadii& radii = {});
};

}  // namespace Brakmor
