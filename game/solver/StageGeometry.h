#pragma once
// The fixed part of a board the solver plays on: board hole positions, and
// per plank its outline (the shape's paths stretched by the plank's scale),
// its centre of mass, its hole offsets and layer. Answers the geometric
// questions the game's physics queries answer: does a disc touch a plank,
// do two planks touch. Nothing here changes while a stage is played.
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "game/board/PlankShape.h"
#include "game/solver/BoardInput.h"

namespace Brakmor {

// Where a plank lies: its centre and its turn (radians, counter-clockwise).
struct PlankPose {
  glm::vec2 position{0.0f};
  float angle = 0.0f;

  // Where the input puts the plank.
  static PlankPose Of(const BoardInput::Plank& plank);

  glm::vec2 ToWorld(glm::vec2 local) const;
  glm::vec2 ToLocal(glm::vec2 world) const;
  // The pose that takes world points back into this frame: ToWorld of the
  // inverse is ToLocal.
  PlankPose Inverse() const;
  // The pose after turning the plank about `pivot` by `delta` radians.
  PlankPose TurnedAbout(glm::vec2 pivot, float delta) const;
};

// A pose with its turn worked out once, for placing many points with it
// (PlankPose::ToWorld places one).
class PoseFrame {
 public:
  explicit PoseFrame(const PlankPose& pose)
      : position(pose.position), c(std::cos(pose.angle)), s(std::sin(pose.angle)) {}
  glm::vec2 ToWorld(glm::vec2 local) const {
    return position + glm::vec2(c * local.x - s * local.y, s * local.x + c * local.y);
  }

 private:
  glm::vec2 position;
  float c, s;
};

class StageGeometry {
 public:
  struct Plank {
    PlankType type = PlankType::Normal_size_1;
    int layer = 0;
    // Outline and inner holes around the plank's centre, already scaled.
    std::vector<Path2D> paths;
    // Centre of mass of the outline's area (uniform density), local.
    glm::vec2 centroid{0.0f};
    // The farthest outline point from the plank's centre.
    float reach = 0.0f;
    // The outline's bounding box in the plank's frame.
    glm::vec2 boundsMin{0.0f}, boundsMax{0.0f};
    std::vector<glm::vec2> holeOffsets;
    // Where this plank's holes start in a list of every plank's holes, in plank order.
    int firstHole = 0;
  };

  explicit StageGeometry(const BoardInput& input);

  const std::vector<glm::vec2>& Holes() const { return holes; }
  const std::vector<Plank>& Planks() const { return planks; }
  const SolverRadii& Radii() const { return radii; }
  // The holes of every plank together.
  int PlankHoleCount() const { return plankHoleCount; }

  glm::vec2 HoleWorld(int plank, int hole, const PlankPose& pose) const;
  // Whether a free board hole can never take a screw: its disc reaches
  // another board hole's collider.
  bool TakesNoScrew(int hole) const { return takesNoScrew[static_cast<size_t>(hole)]; }
  // The board holes (the hole itself among them) whose screw a tap on the
  // hole would reach: closer than a board hole's and a screw's radius.
  const std::vector<int>& TapReach(int hole) const { return tapReach[static_cast<size_t>(hole)]; }
  // Whether the disc touches plank `plank` (its area, not its inner holes,
  // with the physics skin around it).
  bool DiscTouches(int plank, const PlankPose& pose, glm::vec2 centre, float radius) const;
  // Whether the outlines overlap or come within `margin` of each other
  // (twice the physics skin: where the contact solver keeps them apart).
  bool PlanksTouch(int a, const PlankPose& poseA, int b, const PlankPose& poseB, float margin = 0.0f) const;
  // Whether a point given in the plank's local frame lies on its area (even-odd over the paths).
  bool ContainsLocal(int plank, glm::vec2 local) const;

 private:
  std::vector<glm::vec2> holes;
  std::vector<bool> takesNoScrew;
  std::vector<std::vector<int>> tapReach;
  std::vector<Plank> planks;
  SolverRadii radii;
  int plankHoleCount = 0;
};

}  // namespace Brakmor
