#include "game/solver/StageGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/board/OutlineGeometry.h"

namespace Brakmor {
namespace {

// Halvings that find where a dropping plank first meets a screw.
constexpr int CONTACT_STEPS = 12;

glm::vec2 Rotate(glm::vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
  const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Area-weighted centre of the paths; holes are wound the other way, so
// their signed areas subtract.
glm::vec2 Centroid(const std::vector<Path2D>& paths) {
  float area = 0.0f;
  glm::vec2 moment(0.0f);
  for (const Path2D& path : paths) {
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      const float cross = Cross(path[j], path[i]);
      area += cross;
      moment += (path[j] + path[i]) * cross;
    }
  }
  return std::abs(area) > 1e-9f ? moment / (3.0f * area) : glm::vec2(0.0f);
}

// Andrew's monotone chain; counter-clockwise, without collinear points.
Path2D ConvexHull(Path2D points) {
  std::sort(points.begin(), points.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  Path2D hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

bool InsideConvex(const Path2D& hull, glm::vec2 p) {
  if (hull.size() < 3) return false;
  for (size_t i = 0, j = hull.size() - 1; i < hull.size(); j = i++) {
    if (Cross(hull[i] - hull[j], p - hull[j]) < 0) return false;
  }
  return true;
}

// Whether `b`'s box, placed by `bInA` in `a`'s frame, misses `a`'s box
// along `a`'s axes (half of a separating-axis test; the caller tries both).
bool BoxesApart(const StageGeometry::Plank& a, const StageGeometry::Plank& b, const PlankPose& bInA) {
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const glm::vec2 corner : {b.boundsMin, glm::vec2(b.boundsMax.x, b.boundsMin.y), b.boundsMax,
                                 glm::vec2(b.boundsMin.x, b.boundsMax.y)}) {
    const glm::vec2 v = bInA.ToWorld(corner);
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return glm::any(glm::lessThan(hi, a.boundsMin)) || glm::any(glm::greaterThan(lo, a.boundsMax));
}

}  // namespace

glm::vec2 PlankPose::ToWorld(glm::vec2 local) const { return position + Rotate(local, angle); }

glm::vec2 PlankPose::ToLocal(glm::vec2 world) const { return Rotate(world - position, -angle); }

PlankPose PlankPose::Inverse() const { return {Rotate(-position, -angle), -angle}; }

PlankPose PlankPose::TurnedAbout(glm::vec2 pivot, float delta) const {
  return {pivot + Rotate(position - pivot, delta), angle + delta};
}

StageGeometry::StageGeometry(const BoardInput& input)
    : holes(input.holes), takesNoScrew(input.holes.size(), false), radii(input.radii) {
  for (size_t a = 0; a < holes.size(); ++a) {
    for (size_t b = 0; b < holes.size(); ++b) {
      if (a != b && glm::distance(holes[a], holes[b]) < radii.boardHole + radii.boardHoleCollider) {
        takesNoScrew[a] = true;
      }
    }
  }
  for (const BoardInput::Plank& in : input.planks) {
    Plank plank;
    plank.type = in.type;
    plank.layer = in.layer;
    plank.holeOffsets = in.holeOffsets;
    plank.firstHole = plankHoleCount;
    plankHoleCount += static_cast<int>(in.holeOffsets.size());
    plank.paths = PlankShape::Of(in.type).paths;
    if (!plank.paths.empty() && !plank.paths[0].empty()) {
      plank.boundsMin = plank.boundsMax = plank.paths[0][0] * in.scale;
    }
    for (Path2D& path : plank.paths) {
      for (glm::vec2& v : path) {
        v *= in.scale;
        plank.reach = std::max(plank.reach, glm::length(v));
        plank.boundsMin = glm::min(plank.boundsMin, v);
        plank.boundsMax = glm::max(plank.boundsMax, v);
      }
    }
    plank.centroid = Centroid(plank.paths);
    if (!plank.paths.empty()) plank.hull = ConvexHull(plank.paths[0]);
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
  if (glm::distance(pose.position, centre) > p.reach + radius + radii.plankSkin) return false;
  const glm::vec2 local = pose.ToLocal(centre);
  return CapsuleTouchesLocal(p, local, local, radius);
}

bool StageGeometry::DropCatches(int plank, const PlankPose& pose, glm::vec2 centre, float radius) const {
  const Plank& p = planks[static_cast<size_t>(plank)];
  // Seen from the plank, the disc rises through it from where it is to above its top.
  const float top = pose.position.y + p.reach + radius + radii.plankSkin;
  if (centre.y > top || std::abs(centre.x - pose.position.x) > p.reach + radius + radii.plankSkin) return false;
  const glm::vec2 from = pose.ToLocal(centre);
  if (!CapsuleTouchesLocal(p, from, pose.ToLocal({centre.x, top}), radius)) return false;
  // Where they first meet: halve the rise.
  float apart = 0.0f, met = top - centre.y;
  for (int i = 0; i < CONTACT_STEPS; ++i) {
    const float mid = (apart + met) / 2;
    (CapsuleTouchesLocal(p, from, pose.ToLocal({centre.x, centre.y + mid}), radius) ? met : apart) = mid;
  }
  return InsideConvex(p.hull, pose.ToLocal({centre.x, centre.y + met}));
}

bool StageGeometry::CapsuleTouchesLocal(const Plank& p, glm::vec2 a, glm::vec2 b, float radius) const {
  const float reach = radius + radii.plankSkin;
  if (std::max(a.x, b.x) < p.boundsMin.x - reach || std::min(a.x, b.x) > p.boundsMax.x + reach ||
      std::max(a.y, b.y) < p.boundsMin.y - reach || std::min(a.y, b.y) > p.boundsMax.y + reach) {
    return false;
  }
  if (InsideEvenOdd(p.paths, a)) return true;
  for (const Path2D& path : p.paths) {
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      if (SegmentsCross(a, b, path[j], path[i]) || DistanceToSegment(a, path[j], path[i]) < reach ||
          DistanceToSegment(b, path[j], path[i]) < reach || DistanceToSegment(path[i], a, b) < reach) {
        return true;
      }
    }
  }
  return false;
}

bool StageGeometry::PlanksTouch(int a, const PlankPose& poseA, int b, const PlankPose& poseB) const {
  const Plank& pa = planks[static_cast<size_t>(a)];
  const Plank& pb = planks[static_cast<size_t>(b)];
  if (glm::distance(poseA.position, poseB.position) > pa.reach + pb.reach) return false;
  // B's points in A's frame.
  const PlankPose bInA{poseA.ToLocal(poseB.position), poseB.angle - poseA.angle};
  if (BoxesApart(pa, pb, bInA) || BoxesApart(pb, pa, bInA.Inverse())) return false;
  for (const Path2D& eb : pb.paths) {
    for (size_t k = 0, l = eb.size() - 1; k < eb.size(); l = k++) {
      const glm::vec2 c = bInA.ToWorld(eb[l]), d = bInA.ToWorld(eb[k]);
      for (const Path2D& ea : pa.paths) {
        for (size_t i = 0, j = ea.size() - 1; i < ea.size(); j = i++) {
          if (SegmentsCross(ea[j], ea[i], c, d)) return true;
        }
      }
    }
  }
  // No edges cross: one lies wholly inside the other, or they are apart.
  if (!pb.paths.empty() && !pb.paths[0].empty() && InsideEvenOdd(pa.paths, bInA.ToWorld(pb.paths[0][0]))) return true;
  if (!pa.paths.empty() && !pa.paths[0].empty() &&
      InsideEvenOdd(pb.paths, bInA.Inverse().ToWorld(pa.paths[0][0]))) {
    return true;
  }
  return false;
}

}  // namespace Brakmor
