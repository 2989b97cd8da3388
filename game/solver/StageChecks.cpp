/*
 * Turns a level into a list of problems found on its boards, without changing the level.
 * CheckStage converts each stage to a BoardInput, builds a StageGeometry from it, and hands both
 * around; plank and hole indices are the same in the two, so one index serves for lookups and for
 * the field path in a message. Every check appends to the same vector and none stops the others,
 * so one stage can yield several problems, in the order the checks run.
 */
#include "game/solver/StageChecks.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include <algorithm>

#include "engine/log/Format.h"
#include "game/board/SkinLooks.h"
#include "game/level/LevelValidator.h"
#include "game/level/PointGrid.h"
#include "game/solver/BoardState.h"
#include "game/solver/StageGeometry.h"

namespace Brakmor {
namespace {

using engine::Format;
using engine::JsonProblem;

std::string Point(glm::vec2 p) { return Format("({0}, {1})", p.x, p.y); }

// A plank on one screw further than this from its rest pose swings as the stage starts.
constexpr float REST_DEGREES = 1.0f;

// Takes the board's centre as the origin; a point exactly on the edge counts as on the board.
bool OnBoard(glm::vec2 p, glm::vec2 half) { return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y; }

// Planks of one layer collide: authored overlapping, the physics would shove
// them apart as the stage starts.
void CheckOverlaps(const BoardInput& input, const StageGeometry& geometry, const std::string& path,
                   std::vector<JsonProblem>& problems) {
  // Each pair is tested once and reported on the later plank: if planks 0, 1 and 2 all overlap,
  // plank 1 gets one problem and plank 2 gets two.
  for (size_t b = 1; b < input.planks.size(); ++b) {
    for (size_t a = 0; a < b; ++a) {
      if (input.planks[a].layer != input.planks[b].layer) continue;
      if (geometry.PlanksTouch(static_cast<int>(a), PlankPose::Of(input.planks[a]), static_cast<int>(b),
                               PlankPose::Of(input.planks[b]))) {
        problems.push_back({path + ".planksData[" + std::to_string(b) + "]",
                            Format("overlaps planksData[{0}] of the same layer {1}; planks of one layer collide", a,
                                   input.planks[b].layer)});
      }
    }
  }
}

// A tap on a board hole whose disc reaches another board hole finds two
// board holes there, and a screw never goes in.
void CheckHoleSpacing(const BoardInput& input, const std::string& path, std::vector<JsonProblem>& problems) {
  const float least = input.radii.LeastHoleSpacing();
  // No distance is below zero, so no pair could be too close.
  if (least <= 0.0f) return;
  const PointGrid grid(input.holes, least);
  std::vector<int> near;
  for (size_t b = 1; b < input.holes.size(); ++b) {
    near.clear();
    grid.Near(input.holes[b], least, [&](int a) {
      // The a < b test drops the hole itself and keeps each pair to one report; the exact distance
      // is measured here, so the result does not rest on how tightly the grid picks its
      // candidates.
      if (static_cast<size_t>(a) < b && glm::distance(input.holes[static_cast<size_t>(a)], input.holes[b]) < least) {
        near.push_back(a);
      }
    });
    // Puts the problems in ascending hole order, whatever order the grid visits them in.
    std::sort(near.begin(), near.end());
    for (const int a : near) {
      problems.push_back({path + ".holePositions[" + std::to_string(b) + "]",
                          Format("lies {0} from holePositions[{1}]; board holes closer than {2} never take a screw",
                                 glm::distance(input.holes[static_cast<size_t>(a)], input.holes[b]), a, least)});
    }
  }
}

// A plank held by one screw must be authored at rest, hanging below it (or
// propped against what stops it), else it swings away as the stage starts.
void CheckAtRest(const BoardInput& input, const std::string& path, std::vector<JsonProblem>& problems) {
  // The poses read from this board are the settled ones; the input still has the authored ones to
  // compare with.
  const BoardState settled(input);
  for (size_t p = 0; p < input.planks.size(); ++p) {
    const BoardState::Plank& plank = settled.Planks()[p];
    if (!plank.onBoard) continue;  // LevelValidator names planks that no screw holds
    // The remainder folds the difference into half a turn either way, so 350 degrees authored and
    // -10 settled count as no turn rather than 360.
    const float turn =
        glm::degrees(std::remainder(plank.pose.angle - PlankPose::Of(input.planks[p]).angle, glm::two_pi<float>()));
    if (std::abs(turn) > REST_DEGREES) {
      problems.push_back({path + ".planksData[" + std::to_string(p) + "]",
                          Format("hangs on one screw away from its rest and would swing {0} degrees at the start",
                                 std::lround(turn))});
    }
  }
}

void CheckStage(const StageData& stage, const std::string& path, const SolverRadii& radii,
                std::vector<JsonProblem>& problems) {
  const glm::vec2 half = StageChecks::VisibleBoardHalfSize();
  const BoardInput input = BoardInput::FromStage(stage, radii);
  const StageGeometry geometry(input);
  CheckOverlaps(input, geometry, path, problems);
  CheckHoleSpacing(input, path, problems);
  CheckAtRest(input, path, problems);
  for (size_t h = 0; h < input.holes.size(); ++h) {
    if (!OnBoard(input.holes[h], half)) {
      problems.push_back({path + ".holePositions[" + std::to_string(h) + "]",
                          Format("lies off the visible board at {0}", Point(input.holes[h]))});
    }
  }
  for (size_t p = 0; p < input.planks.size(); ++p) {
    const std::string plankPath = path + ".planksData[" + std::to_string(p) + "]";
    const int plank = static_cast<int>(p);
    const PlankPose pose = PlankPose::Of(input.planks[p]);
    const std::vector<Path2D>& paths = geometry.Planks()[p].paths;
    // Testing the corners of the outer outline is enough: the board is a rectangle, so an edge
    // between two points on it stays on it. The conditional yields a temporary copy of the path,
    // which the range-for keeps alive for the whole loop.
    for (const glm::vec2& v : paths.empty() ? Path2D{} : paths[0]) {
      const glm::vec2 world = pose.ToWorld(v);
      if (!OnBoard(world, half)) {
        problems.push_back({plankPath, Format("reaches off the visible board at {0}", Point(world))});
        // One problem per plank, at the first corner found outside.
        break;
      }
    }
    for (size_t h = 0; h < input.holes.size(); ++h) {
      if (!input.occupied[h]) continue;
      const glm::vec2 screw = input.holes[h];
      // The screw's disc is shrunk by restingContact, so a plank that only rests against the
      // screw's side is not taken to lie over it.
      if (!geometry.DiscTouches(plank, pose, screw, radii.screw - radii.restingContact)) continue;
      // A plank without holes keeps this huge distance and so ends in the last branch, where
      // nearestHole is not used.
      float nearest = 1e9f;
      size_t nearestHole = 0;
      for (size_t i = 0; i < input.planks[p].holeOffsets.size(); ++i) {
        const float d = glm::distance(geometry.HoleWorld(plank, static_cast<int>(i), pose), screw);
        if (d < nearest) nearest = d, nearestHole = i;
      }
      if (nearest <= radii.binding) continue;
      // Past the binding distance, the distance decides which field is blamed. With a plank hole
      // of 0.3 and a screw of 0.25, a hole 0.4 away still overlaps the screw and is named as
      // misaligned; at 0.6 it does not, and the plank itself is named.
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
  // The frame is taken off after halving because it runs along both sides: a 10 by 8 board with a
  // frame of 1 gives (4, 3).
  const BoardLook board;
  return board.size / 2.0f - glm::vec2(board.frameWidth);
}

// An empty answer also comes back for a level past the limits, so it means a good level only
// together with LevelValidator's own answer.
std::vector<JsonProblem> StageChecks::Check(const LevelData& level, const SolverRadii& radii) {
  std::vector<JsonProblem> problems;
  // LevelValidator refuses a level past its limits; these checks would only be slow on it.
  if (!LevelValidator::WithinLimits(level)) return problems;
  for (size_t s = 0; s < level.Stages().size(); ++s) {
    CheckStage(level.Stages()[s], "stages[" + std::to_string(s) + "]", radii, problems);
  }
  return problems;
}

}  // namespace Brakmor
