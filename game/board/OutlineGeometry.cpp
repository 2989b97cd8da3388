/*
 * Plane geometry behind the outline tests: a count of edge crossings tells inside from outside,
 * and a clamped projection gives the distance to an edge.
 */
#include "game/board/OutlineGeometry.h"

#include <algorithm>

namespace Brakmor {

bool InsideEvenOdd(const std::vector<Path2D>& paths, glm::vec2 point) {
  bool inside = false;
  for (const Path2D& path : paths) {
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      const glm::vec2 a = path[i], b = path[j];
      // The first test passes only when the edge's ends differ in y, so the division never meets
      // zero.
      if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
        inside = !inside;
      }
    }
  }
  return inside;
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

}  // namespace Brakmor
