/*
 * Checks a level before it is played and gathers every problem found as a field path with a
 * message. Validate tests the stage count and hands each stage to ValidateStage, which tests the
 * other counts, then the board holes, then the screws against the plank holes, and calls
 * ValidatePlank for each plank's own shape. Point grids do the distance searches, so the counts
 * are tested before any grid is built. WithinLimits applies the same count limits but gathers no
 * messages.
 */
#include "game/level/LevelValidator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Format.h"
#include "game/board/PlankShape.h"
#include "game/level/PointGrid.h"

namespace Brakmor {
namespace {

using engine::Format;
using engine::JsonProblem;

// Indexed("stages[1]", "planksData", 2) gives "stages[1].planksData[2]".
std::string Indexed(const std::string& path, const char* name, size_t i) {
  return path + "." + name + "[" + std::to_string(i) + "]";
}

std::string Point(glm::vec2 p) { return Format("({0}, {1})", p.x, p.y); }

// A stage past the limits: answers whether it is one, naming each count.
bool OverLimits(const StageData& stage, const std::string& path, std::vector<JsonProblem>* problems) {
  bool over = false;
  // A count equal to its limit passes: 2000 board holes are accepted, 2001 are not. A null problem
  // list still sets `over`, which is how WithinLimits uses it.
  const auto limit = [&](const std::string& field, size_t count, size_t most, const char* what) {
    if (count <= most) return;
    over = true;
    if (problems != nullptr) {
      problems->push_back({field, Format("holds {0} {1}; at most {2} are allowed", count, what, most)});
    }
  };
  limit(path + ".holePositions", stage.HolePositions().size(), LevelValidator::MAX_BOARD_HOLES, "board holes");
  limit(path + ".planksData", stage.PlanksData().size(), LevelValidator::MAX_PLANKS, "planks");
  for (size_t p = 0; p < stage.PlanksData().size(); ++p) {
    limit(Indexed(path, "planksData", p) + ".screwsPositions", stage.PlanksData()[p].ScrewsPositions().size(),
          LevelValidator::MAX_PLANK_HOLES, "holes");
  }
  return over;
}

void ValidatePlank(const PlankLevelData& plank, const std::string& path, std::vector<JsonProblem>& problems) {
  // The reader refuses numbers that are no shape, so only a plank that names
  // no type at all still holds the no-shape default.
  if (plank.PlankType() == PlankType{}) problems.push_back({path + ".plankType", "is missing"});
  const glm::vec3& scale = plank.Scale();
  // The return skips the hole checks below, since both the rim and the local offset divide by the
  // scale.
  if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) {
    // The plank's holes are placed by dividing by the scale.
    problems.push_back({path + ".scale", "must not be 0 in any component"});
    return;
  }
  // Holes are not scaled with their plank, so compare in the shape's own units.
  const PlankShape& shape = PlankShape::Of(plank.PlankType());
  // The smaller scale gives the larger rim, so a stretched plank is judged by its tightest axis.
  // With scale (2, 0.5) the rim is twice HOLE_RADIUS, and an offset of (1, 0.25) becomes (0.5,
  // 0.5). The absolute values keep the rim positive for a mirrored plank.
  const float rim = PlankShape::HOLE_RADIUS / std::min(std::abs(scale.x), std::abs(scale.y));
  for (size_t i = 0; i < plank.ScrewsPositions().size(); ++i) {
    const glm::vec3& offset = plank.ScrewsPositions()[i];
    const glm::vec2 local(offset.x / scale.x, offset.y / scale.y);
    // A shape without outline paths has nothing to compare with, so its holes are accepted.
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
  // An empty list is reported without returning; the loops below simply find nothing to do for it.
  if (holes.empty()) problems.push_back({path + ".holePositions", "a stage needs at least one board hole"});
  if (planks.empty()) problems.push_back({path + ".planksData", "a stage needs at least one plank"});

  if (OverLimits(stage, path, &problems)) return;

  std::vector<glm::vec2> boardHoles;
  for (const HoleData& hole : holes) boardHoles.emplace_back(hole.Position());
  const float reach = LevelValidator::SCREW_BINDING_DISTANCE;
  // The grid keeps a reference to boardHoles, so the vector must be complete here and must not
  // change while the grid is in use.
  const PointGrid holeGrid(boardHoles, reach);
  for (size_t h = 0; h < holes.size(); ++h) {
    int first = -1;
    holeGrid.Near(boardHoles[h], reach, [&](int k) {
      // Near also visits hole h itself, and in no fixed order. Taking only smaller indices leaves
      // h out and reports a pair once; keeping the smallest makes the message stable. With holes
      // 0, 3 and 5 on one spot, 3 and 5 both name hole 0.
      if (static_cast<size_t>(k) < h && (first < 0 || k < first)) first = k;
    });
    if (first >= 0) {
      problems.push_back({Indexed(path, "holePositions", h),
                          Format("lies within {0} of holePositions[{1}]; a screw would only ever use the first",
                                 reach, first)});
    }
  }

  // Every plank hole on the board, and the plank it belongs to.
  std::vector<glm::vec2> plankHoles;
  // Runs parallel to plankHoles: planks with 2 and 3 holes give 0, 0, 1, 1, 1.
  std::vector<size_t> plankOf;
  for (size_t p = 0; p < planks.size(); ++p) {
    for (size_t i = 0; i < planks[p].ScrewsPositions().size(); ++i) {
      plankHoles.push_back(planks[p].HoleBoardPosition(i));
      plankOf.push_back(p);
    }
  }
  const PointGrid plankHoleGrid(plankHoles, reach);
  std::vector<bool> held(planks.size(), false);
  for (size_t h = 0; h < holes.size(); ++h) {
    if (!holes[h].HasScrew()) continue;
    bool throughPlank = false;
    // One screw may pass through several planks, and each of them counts as held.
    plankHoleGrid.Near(boardHoles[h], reach, [&](int k) {
      held[plankOf[static_cast<size_t>(k)]] = true;
      throughPlank = true;
    });
    if (!throughPlank) {
      problems.push_back({Indexed(path, "holePositions", h),
                          Format("the screw at {0} goes through no plank hole (none within {1})", Point(boardHoles[h]),
                                 reach)});
    }
  }

  // Runs after the screw loop because `held` is final only then. A plank with a zero scale still
  // gets this check, as ValidatePlank returns only from itself.
  for (size_t p = 0; p < planks.size(); ++p) {
    const std::string plankPath = Indexed(path, "planksData", p);
    ValidatePlank(planks[p], plankPath, problems);
    if (!held[p]) {
      problems.push_back({plankPath, "no screw goes through any of its holes; it would fall as the stage starts"});
    }
  }
}

}  // namespace

// Stops at the first stage past a limit. The empty path is never shown, because no problem list is
// passed.
bool LevelValidator::WithinLimits(const LevelData& level) {
  if (level.Stages().size() > MAX_STAGES) return false;
  for (const StageData& stage : level.Stages()) {
    if (OverLimits(stage, "", nullptr)) return false;
  }
  return true;
}

// An empty answer means the level passed.
std::vector<JsonProblem> LevelValidator::Validate(const LevelData& level) {
  std::vector<JsonProblem> problems;
  if (level.Stages().empty()) problems.push_back({"stages", "a level needs at least one stage"});
  if (level.Stages().size() > MAX_STAGES) {
    problems.push_back({"stages", Format("holds {0} stages; at most {1} are allowed", level.Stages().size(), MAX_STAGES)});
    // With too many stages none of them is examined, so this is the last problem listed.
    return problems;
  }
  for (size_t s = 0; s < level.Stages().size(); ++s) {
    ValidateStage(level.Stages()[s], "stages[" + std::to_string(s) + "]", problems);
  }
  return problems;
}

}  // namespace Brakmor
