/*
 * Prepares the planks' outlines once, in the constructor, and then answers touch queries for
 * whatever poses the caller passes in. The queries run from cheap to costly: circles of each
 * plank's reach, then bounding boxes, then the outline itself by its edges and an even-odd test.
 * Outlines stay in their plank's own frame, and PlankPose and PoseFrame carry points between
 * frames. The relations between board holes are also worked out in the constructor and only looked
 * up later.
 */
#include "game/solver/StageGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/board/OutlineGeometry.h"

namespace Brakmor {
namespace {

// Counter-clockwise for a positive angle: (1, 0) turned by a quarter turn becomes (0, 1).
glm::vec2 Rotate(glm::vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The segments cross when each one's ends lie on different sides of the other's line. A zero
// counts with the negative side, so segments on one common line do not cross here.
bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
  const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Whether segments ab and cd cross or pass within `margin` of each other.
bool SegmentsMeet(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, float margin) {
  // Cheap rejection: the segments' boxes, grown by the margin, do not meet.
  if (glm::any(glm::lessThan(glm::max(a, b) + margin, glm::min(c, d))) ||
      glm::any(glm::lessThan(glm::max(c, d) + margin, glm::min(a, b)))) {
    return false;
  }
  if (SegmentsCross(a, b, c, d)) return true;
  if (margin <= 0.0f) return false;
  // Two segments that do not cross are nearest at an end of one of them, so four end-to-segment
  // distances cover every case.
  return DistanceToSegment(a, c, d) < margin || DistanceToSegment(b, c, d) < margin ||
         DistanceToSegment(c, a, b) < margin || DistanceToSegment(d, a, b) < margin;
}

// Area-weighted centre of the paths; holes are wound the other way, so
// their signed areas subtract.
glm::vec2 Centroid(const std::vector<Path2D>& paths) {
  // The sum of crosses is twice the signed area, hence the 3 in the divisor below instead of 6.
  // The unit square from (0, 0) sums to area 2 and moment (3, 3), giving (0.5, 0.5).
  float area = 0.0f;
  glm::vec2 moment(0.0f);
  for (const Path2D& path : paths) {
    // Starting j at the last point includes the closing edge. On an empty path the subtraction
    // wraps, but the loop body is not entered.
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      const float cross = Cross(path[j], path[i]);
      area += cross;
      moment += (path[j] + path[i]) * cross;
    }
  }
  // An outline with next to no area would divide by zero, so its centre falls back to the plank's
  // origin.
  return std::abs(area) > 1e-9f ? moment / (3.0f * area) : glm::vec2(0.0f);
}

// Whether `b`'s box, placed by `bInA` in `a`'s frame, misses `a`'s box
// grown by `margin` along `a`'s axes (half of a separating-axis test; the
// caller tries both).
bool BoxesApart(const StageGeometry::Plank& a, const StageGeometry::Plank& b, const PoseFrame& bInA, float margin) {
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const glm::vec2 corner : {b.boundsMin, glm::vec2(b.boundsMax.x, b.boundsMin.y), b.boundsMax,
                                 glm::vec2(b.boundsMin.x, b.boundsMax.y)}) {
    const glm::vec2 v = bInA.ToWorld(corner);
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return glm::any(glm::lessThan(hi, a.boundsMin - margin)) || glm::any(glm::greaterThan(lo, a.boundsMax + margin));
}

}  // namespace

PlankPose PlankPose::Of(const BoardInput::Plank& plank) {
  return {plank.position, glm::radians(plank.rotationDegrees)};
}

glm::vec2 PlankPose::ToWorld(glm::vec2 local) const { return PoseFrame(*this).ToWorld(local); }

glm::vec2 PlankPose::ToLocal(glm::vec2 world) const { return Rotate(world - position, -angle); }

// Undoing the pose is R(-angle) * (world - position), which splits into a turn by -angle and a
// shift by the turned -position.
PlankPose PlankPose::Inverse() const { return {Rotate(-position, -angle), -angle}; }

// The pivot is a world point. The angle is not wrapped, so it can grow past a full turn.
PlankPose PlankPose::TurnedAbout(glm::vec2 pivot, float delta) const {
  return {pivot + Rotate(position - pivot, delta), angle + delta};
}

StageGeometry::StageGeometry(const BoardInput& input)
    : holes(input.holes), takesNoScrew(input.holes.size(), false), tapReach(input.holes.size()), radii(input.radii) {
  for (size_t a = 0; a < holes.size(); ++a) {
    // Runs over all holes, not just later ones, so both holes of a close pair are marked and each
    // hole lands in its own tapReach.
    for (size_t b = 0; b < holes.size(); ++b) {
      const float apart = glm::distance(holes[a], holes[b]);
      if (a != b && apart < radii.LeastHoleSpacing()) takesNoScrew[a] = true;
      if (apart < radii.boardHole + radii.screw) tapReach[a].push_back(static_cast<int>(b));
    }
  }
  for (const BoardInput::Plank& in : input.planks) {
    Plank plank;
    plank.type = in.type;
    plank.layer = in.layer;
    plank.holeOffsets = in.holeOffsets;
    // A running total: planks with 2 and 3 holes start at 0 and 2, and the count ends at 5.
    plank.firstHole = plankHoleCount;
    plankHoleCount += static_cast<int>(in.holeOffsets.size());
    plank.paths = PlankShape::Of(in.type).paths;
    if (!plank.paths.empty() && !plank.paths[0].empty()) {
      // Seeded from a real point, since starting at zero would stretch the box to the origin for
      // an outline that does not surround it.
      plank.boundsMin = plank.boundsMax = plank.paths[0][0] * in.scale;
    }
    for (Path2D& path : plank.paths) {
      for (glm::vec2& v : path) {
        // Only the outline is scaled here; holeOffsets are kept as the input gives them.
        v *= in.scale;
        plank.reach = std::max(plank.reach, glm::length(v));
        plank.boundsMin = glm::min(plank.boundsMin, v);
        plank.boundsMax = glm::max(plank.boundsMax, v);
      }
    }
    // Has to follow the scaling, as it reads the scaled paths.
    plank.centroid = Centroid(plank.paths);
    planks.push_back(std::move(plank));
  }
}

glm::vec2 StageGeometry::HoleWorld(int plank, int hole, const PlankPose& pose) const {
  return pose.ToWorld(planks[static_cast<size_t>(plank)].holeOffsets[static_cast<size_t>(hole)]);
}

bool StageGeometry::ContainsLocal(int plank, glm::vec2 local) const {
  return InsideEvenOdd(planks[static_cast<size_t>(plank)].paths, local);
}

bool StageGeometry::DiscTouches(int plank, const PlankPose& pose, glm::vec2 centre, float radius) const {
  const Plank& p = planks[static_cast<size_t>(plank)];
  const float reach = radius + radii.plankSkin;
  // No outline point is farther than p.reach from the plank's position, so beyond this sum nothing
  // can touch.
  if (glm::distance(pose.position, centre) > p.reach + reach) return false;
  const glm::vec2 local = pose.ToLocal(centre);
  if (glm::any(glm::lessThan(local, p.boundsMin - reach)) || glm::any(glm::greaterThan(local, p.boundsMax + reach))) {
    return false;
  }
  // Catches a disc wholly within the area, far from any edge. A centre in an inner hole fails this
  // and touches only if an edge is within reach.
  if (InsideEvenOdd(p.paths, local)) return true;
  for (const Path2D& path : p.paths) {
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      if (DistanceToSegment(local, path[j], path[i]) < reach) return true;
    }
  }
  return false;
}

bool StageGeometry::PlanksTouch(int a, const PlankPose& poseA, int b, const PlankPose& poseB, float margin) const {
  const Plank& pa = planks[static_cast<size_t>(a)];
  const Plank& pb = planks[static_cast<size_t>(b)];
  if (glm::distance(poseA.position, poseB.position) > pa.reach + pb.reach + margin) return false;
  // B's points in A's frame.
  const PlankPose bPose{poseA.ToLocal(poseB.position), poseB.angle - poseA.angle};
  // Each box is tested along its own plank's axes, so both directions of the transform are needed.
  const PoseFrame bInA(bPose), aInB(bPose.Inverse());
  if (BoxesApart(pa, pb, bInA, margin) || BoxesApart(pb, pa, aInB, margin)) return false;
  for (const Path2D& eb : pb.paths) {
    for (size_t k = 0, l = eb.size() - 1; k < eb.size(); l = k++) {
      const glm::vec2 c = bInA.ToWorld(eb[l]), d = bInA.ToWorld(eb[k]);
      // An edge farther than the margin from A's box meets none of A's edges.
      if (glm::any(glm::lessThan(glm::max(c, d) + margin, pa.boundsMin)) ||
          glm::any(glm::lessThan(pa.boundsMax + margin, glm::min(c, d)))) {
        continue;
      }
      for (const Path2D& ea : pa.paths) {
        for (size_t i = 0, j = ea.size() - 1; i < ea.size(); j = i++) {
          if (SegmentsMeet(ea[j], ea[i], c, d, margin)) return true;
        }
      }
    }
  }
  // No edges cross: one lies wholly inside the other, or they are apart.
  if (!pb.paths.empty() && !pb.paths[0].empty() && InsideEvenOdd(pa.paths, bInA.ToWorld(pb.paths[0][0]))) return true;
  // One point is enough, because without meeting edges the whole outline lies on the same side. A
  // plank inside the other's inner hole counts as apart.
  if (!pa.paths.empty() && !pa.paths[0].empty() &&
      InsideEvenOdd(pb.paths, aInB.ToWorld(pa.paths[0][0]))) {
    return true;
  }
  return false;
}

}  // namespace Brakmor
