#include "game/solver/StageChecks.h"

#include <cmath>
#include <string>

#include "engine/log/Format.h"
#include "game/board/SkinLooks.h"
#include "game/solver/StageGeometry.h"

namespace Brakmor {
namespace {

using engine::Format;
using engine::JsonProblem;

std::string Point(glm::vec2 p) { return Format("({0}, {1})", p.x, p.y); }

bool OnBoard(glm::vec2 p, glm::vec2 half) { return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y; }

void CheckStage(const StageData& stage, const std::string& path, const SolverRadii& radii,
                std::vector<JsonProblem>& problems) {
  const glm::vec2 half = StageChecks::VisibleBoardHalfSize();
  const BoardInput input = BoardInput::FromStage(stage, radii);
  const StageGeometry geometry(input);
  for (size_t h = 0; h < input.holes.size(); ++h) {
    if (!OnBoard(input.holes[h], half)) {
      problems.push_back({path + ".holePositions[" + std::to_string(h) + "]",
                          Format("lies off the visible board at {0}", Point(input.holes[h]))});
    }
  }
  for (size_t p = 0; p < input.planks.size(); ++p) {
    const std::string plankPath = path + ".planksData[" + std::to_string(p) + "]";
    const int plank = static_cast<int>(p);
    const PlankPose pose{input.planks[p].position, input.planks[p].rotationDegrees * 3.14159265358979f / 180.0f};
    const std::vector<Path2D>& paths = geometry.Planks()[p].paths;
    for (const glm::vec2& v : paths.empty() ? Path2D{} : paths[0]) {
      const glm::vec2 world = pose.ToWorld(v);
      if (!OnBoard(world, half)) {
        problems.push_back({plankPath, Format("reaches off the visible board at {0}", Point(world))});
        break;
      }
    }
    for (size_t h = 0; h < input.holes.size(); ++h) {
      if (!input.occupied[h]) continue;
      const glm::vec2 screw = input.holes[h];
      if (!geometry.DiscTouches(plank, pose, screw, radii.screw)) continue;
      float nearest = 1e9f;
      size_t nearestHole = 0;
      for (size_t i = 0; i < input.planks[p].holeOffsets.size(); ++i) {
        const float d = glm::distance(geometry.HoleWorld(plank, static_cast<int>(i), pose), screw);
        if (d < nearest) nearest = d, nearestHole = i;
      }
      if (nearest <= radii.binding) continue;
      if (nearest < radii.plankHole + radii.screw) {
        problems.push_back({plankPath + ".screwsPositions[" + std::to_string(nearestHole) + "]",
                            Format("lies {0} from the screw at {1}; a hole under a screw must line up within {2}",
                                   nearest, Point(screw), radii.binding)});
      } else {
        problems.push_back({plankPath, Format("lies over the screw at {0} without a hole there", Point(screw))});
      }
    }
  }
}

}  // namespace

glm::vec2 StageChecks::VisibleBoardHalfSize() {
  const BoardLook board;
  return board.size / 2.0f - glm::vec2(board.frameWidth);
}

std::vector<JsonProblem> StageChecks::Check(const LevelData& level, const SolverRadii& radii) {
  std::vector<JsonProblem> problems;
  for (size_t s = 0; s < level.Stages().size(); ++s) {
    CheckStage(level.Stages()[s], "stages[" + std::to_string(s) + "]", radii, problems);
  }
  return problems;
}

}  // namespace Brakmor
