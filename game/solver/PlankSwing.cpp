#include "game/solver/PlankSwing.h"

#include <algorithm>
#include <cmath>

namespace Brakmor {
namespace {

constexpr float PI = 3.14159265358979f;
// Closer than this to hanging straight down counts as hanging.
constexpr float AT_REST = 1e-3f;
constexpr int REFINE_STEPS = 6;
// Closer than this to the pivot, a centre of mass gives no weight to turn by.
constexpr float ON_PIVOT = 1e-4f;

glm::vec2 Arm(const StageGeometry& geometry, int plank, const PlankPose& from, glm::vec2 pivot) {
  return from.ToWorld(geometry.Planks()[static_cast<size_t>(plank)].centroid) - pivot;
}

}  // namespace

float PlankSwing::TurnToHang(const StageGeometry& geometry, int plank, const PlankPose& from, glm::vec2 pivot) {
  const glm::vec2 arm = Arm(geometry, plank, from, pivot);
  if (glm::length(arm) < ON_PIVOT) return 0.0f;  // held at its centre of mass: any pose is balanced
  float delta = -PI / 2 - std::atan2(arm.y, arm.x);
  while (delta > PI) delta -= 2 * PI;
  while (delta <= -PI) delta += 2 * PI;
  // Straight above the screw: either way is downhill; take the clockwise one.
  if (delta > PI - AT_REST) delta = -PI;
  return std::abs(delta) < AT_REST ? 0.0f : delta;
}

bool PlankSwing::SpinsFreely(const StageGeometry& geometry, int plank, const PlankPose& from, glm::vec2 pivot) {
  if (glm::length(Arm(geometry, plank, from, pivot)) >= ON_PIVOT) return false;
  const StageGeometry::Plank& p = geometry.Planks()[static_cast<size_t>(plank)];
  const bool round = p.type == PlankType::Custom_size_Circle || p.type == PlankType::Custom_size_Donut;
  const bool holedOnlyAtCentre = std::all_of(p.holeOffsets.begin(), p.holeOffsets.end(),
                                             [&](glm::vec2 h) { return glm::length(h - p.centroid) < ON_PIVOT; });
  return !(round && holedOnlyAtCentre);
}

bool PlankSwing::Balanced(const StageGeometry& geometry, int plank, const PlankPose& from, glm::vec2 pivot) {
  return std::abs(TurnToHang(geometry, plank, from, pivot)) > PI - BALANCE;
}

PlankPose PlankSwing::RestPose(const StageGeometry& geometry, int plank, const PlankPose& from, glm::vec2 pivot,
                               const Obstacles& obstacles, Way way) {
  float delta = TurnToHang(geometry, plank, from, pivot);
  if (delta == 0.0f) return from;
  if (way == Way::LongWayRound) delta -= std::copysign(2 * PI, delta);

  const float screwRadius = geometry.Radii().screw;
  const float reach = glm::distance(from.position, pivot) + geometry.Planks()[static_cast<size_t>(plank)].reach;
  std::vector<glm::vec2> screws;
  for (const glm::vec2& s : obstacles.screws) {
    if (glm::distance(s, pivot) < reach + screwRadius &&
        // One it rests against where it starts still stops it.
        !geometry.DiscTouches(plank, from, s, screwRadius - geometry.Radii().restingContact)) {
      screws.push_back(s);
    }
  }
  // Planks meet where their skins do; only outlines that already overlap
  // where it starts are disregarded.
  const float contact = 2 * geometry.Radii().plankSkin;
  std::vector<std::pair<int, PlankPose>> planks;
  for (const auto& [other, pose] : obstacles.planks) {
    const float otherReach = geometry.Planks()[static_cast<size_t>(other)].reach;
    if (glm::distance(pose.position, pivot) < reach + otherReach + contact &&
        !geometry.PlanksTouch(plank, from, other, pose)) {
      planks.emplace_back(other, pose);
    }
  }
  const auto blocked = [&](const PlankPose& pose) {
    for (const glm::vec2& s : screws) {
      if (geometry.DiscTouches(plank, pose, s, screwRadius)) return true;
    }
    for (const auto& [other, otherPose] : planks) {
      if (geometry.PlanksTouch(plank, pose, other, otherPose, contact)) return true;
    }
    return false;
  };

  if (screws.empty() && planks.empty()) return from.TurnedAbout(pivot, delta);
  const int steps = static_cast<int>(std::ceil(std::abs(delta) / STEP));
  for (int k = 1; k <= steps; ++k) {
    const float turn = delta * static_cast<float>(k) / static_cast<float>(steps);
    if (!blocked(from.TurnedAbout(pivot, turn))) continue;
    // Between the last free turn and this one: halve towards the contact.
    float freeTurn = delta * static_cast<float>(k - 1) / static_cast<float>(steps), hitTurn = turn;
    for (int i = 0; i < REFINE_STEPS; ++i) {
      const float mid = (freeTurn + hitTurn) / 2;
      (blocked(from.TurnedAbout(pivot, mid)) ? hitTurn : freeTurn) = mid;
    }
    return from.TurnedAbout(pivot, freeTurn);
  }
  return from.TurnedAbout(pivot, delta);
}

}  // namespace Brakmor
