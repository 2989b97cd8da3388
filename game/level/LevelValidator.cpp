#include "game/level/LevelValidator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Format.h"
#include "game/board/PlankShape.h"

namespace Brakmor {
namespace {

using engine::Format;
using engine::JsonProblem;

std::string Indexed(const std::string& path, const char* name, size_t i) {
  return path + "." + name + "[" + std::to_string(i) + "]";
}

std::string Point(glm::vec2 p) { return Format("({0}, {1})", p.x, p.y); }

bool Binds(glm::vec2 screw, glm::vec2 hole) {
  return glm::distance(screw, hole) <= LevelValidator::SCREW_BINDING_DISTANCE;
}

void ValidatePlank(const PlankLevelData& plank, const std::string& path, std::vector<JsonProblem>& problems) {
  // The reader refuses numbers that are no shape, so only a plank that names
  // no type at all still holds the no-shape default.
  if (plank.PlankType() == PlankType{}) problems.push_back({path + ".plankType", "is missing"});
  if (plank.PlankLayer() < 0) {
    problems.push_back({path + ".plankLayer", Format("must be 0 or more, found {0}", plank.PlankLayer())});
  }
  const glm::vec3& scale = plank.Scale();
  if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) {
    // The plank's holes are placed by dividing by the scale.
    problems.push_back({path + ".scale", "must not be 0 in any component"});
    return;
  }
  // Holes are not scaled with their plank, so compare in the shape's own units.
  const PlankShape& shape = PlankShape::Of(plank.PlankType());
  const float rim = PlankShape::HOLE_RADIUS / std::min(std::abs(scale.x), std::abs(scale.y));
  for (size_t i = 0; i < plank.ScrewsPositions().size(); ++i) {
    const glm::vec3& offset = plank.ScrewsPositions()[i];
    const glm::vec2 local(offset.x / scale.x, offset.y / scale.y);
    if (!shape.paths.empty() && !shape.Contains(local, rim)) {
      problems.push_back({Indexed(path, "screwsPositions", i),
                          Format("the hole at {0} does not lie inside the plank's outline with room around it",
                                 Point(glm::vec2(offset)))});
    }
  }
}

void ValidateStage(const StageData& stage, const std::string& path, std::vector<JsonProblem>& problems) {
  const std::vector<HoleData>& holes = stage.HolePositions();
  const std::vector<PlankLevelData>& planks = stage.PlanksData();
  if (holes.empty()) problems.push_back({path + ".holePositions", "a stage needs at least one board hole"});
  if (planks.empty()) problems.push_back({path + ".planksData", "a stage needs at least one plank"});
  if (stage.TimerOverrideEnabled() && stage.TimerOverride() <= 0.0f) {
    problems.push_back({path + ".timerOverride.value", "must be above 0 seconds when enabled"});
  }

  for (size_t h = 0; h < holes.size(); ++h) {
    const glm::vec2 at(holes[h].Position());
    for (size_t k = 0; k < h; ++k) {
      if (Binds(at, glm::vec2(holes[k].Position()))) {
        problems.push_back({Indexed(path, "holePositions", h),
                            Format("lies within {0} of holePositions[{1}]; a screw would only ever use the first",
                                   LevelValidator::SCREW_BINDING_DISTANCE, k)});
        break;
      }
    }
  }

  std::vector<bool> held(planks.size(), false);
  for (size_t h = 0; h < holes.size(); ++h) {
    if (!holes[h].HasScrew()) continue;
    const glm::vec2 screw(holes[h].Position());
    bool throughPlank = false;
    for (size_t p = 0; p < planks.size(); ++p) {
      for (size_t i = 0; i < planks[p].ScrewsPositions().size(); ++i) {
        if (Binds(screw, planks[p].HoleBoardPosition(i))) {
          held[p] = true;
          throughPlank = true;
          break;
        }
      }
    }
    if (!throughPlank) {
      problems.push_back(
          {Indexed(path, "holePositions", h), Format("the screw at {0} goes through no plank hole (none within {1})",
                                                     Point(screw), LevelValidator::SCREW_BINDING_DISTANCE)});
    }
  }

  for (size_t p = 0; p < planks.size(); ++p) {
    const std::string plankPath = Indexed(path, "planksData", p);
    ValidatePlank(planks[p], plankPath, problems);
    if (!held[p]) {
      problems.push_back({plankPath, "no screw goes through any of its holes; it would fall as the stage starts"});
    }
  }
}

}  // namespace

std::vector<JsonProblem> LevelValidator::Validate(const LevelData& level) {
  std::vector<JsonProblem> problems;
  if (level.Stages().empty()) problems.push_back({"stages", "a level needs at least one stage"});
  for (size_t s = 0; s < level.Stages().size(); ++s) {
    ValidateStage(level.Stages()[s], "stages[" + std::to_string(s) + "]", problems);
  }
  if (level.OverrideLevelReward().enabled && level.OverrideLevelReward().value < 0) {
    problems.push_back({"overrideLevelReward.value", "must be 0 or more coins when enabled"});
  }
  const std::vector<PUPrice>& rewards = level.PowerUpsReward();
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (rewards[i].amount <= 0) {
      problems.push_back({"powerUpsReward[" + std::to_string(i) + "].amount",
                          Format("must be above 0, found {0}", rewards[i].amount)});
    }
  }
  return problems;
}

}  // namespace Brakmor
