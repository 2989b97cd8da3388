/*
 * Stores shapes as a kind with a few numbers and turns them into outlines on request. The
 * factories only record parameters; AppendPaths picks the segment count from the scale, so a
 * curved shape gets more points the larger it is drawn. What the shared fields hold depends on the
 * kind: `a` is a centre for circles and rings, the size of a rounded rectangle and the start of a
 * line.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Segments for a full turn of radius r so the chords stay within 0.1 px.
int Segments(float radius, float pixelsPerUnit) {
  const float pixels = radius * pixelsPerUnit;
  if (pixels <= 0.5f) return 8;
  // A chord over angle `step` strays from the arc by pixels * (1 - cos(step / 2)); this solves for
  // 0.1. A radius of 10 pixels gives a step of about 0.283 and so 23 segments.
  const float step = 2.0f * std::acos(std::max(-1.0f, 1.0f - 0.1f / pixels));
  return std::clamp(static_cast<int>(std::ceil(glm::two_pi<float>() / step)), 8, 512);
}

// Appends the arc around `c` from angle `from` to `to` (radians), both ends included.
void Arc(glm::vec2 c, float radius, float from, float to, int segments, Path2D& out) {
  for (int i = 0; i <= segments; ++i) {
    const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back(c + radius * glm::vec2(std::cos(t), std::sin(t)));
  }
}

// Unit circles by segment count, made once: drawing asks for the same few
// every frame. Main thread only.
const Path2D& UnitCircle(int segments) {
  static std::unordered_map<int, Path2D> circles;
  Path2D& p = circles[segments];
  if (p.empty()) {
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    // Arc includes both ends, so it stops one step short of the full turn; otherwise the first
    // point would appear twice. For 8 segments the points lie at 0, 45 up to 315 degrees.
    Arc(glm::vec2(0.0f), 1.0f, 0.0f, step * static_cast<float>(segments - 1), segments - 1, p);
  }
  return p;
}

Path2D CirclePath(glm::vec2 c, float radius, float pixelsPerUnit) {
  // A copy, so scaling it leaves the cached unit circle intact.
  Path2D p = UnitCircle(Segments(radius, pixelsPerUnit));
  for (glm::vec2& point : p) point = c + point * radius;
  return p;
}

}  // namespace

Shape Shape::Polygon(std::vector<Path2D> paths) {
  Shape s;
  s.kind = Kind::Polygon;
  s.paths = std::move(paths);
  return s;
}

Shape Shape::Circle(float radius, glm::vec2 center) {
  Shape s;
  s.kind = Kind::Circle;
  s.a = center;
  s.r0 = radius;
  return s;
}

Shape Shape::Ring(float outerRadius, float innerRadius, glm::vec2 center) {
  Shape s;
  s.kind = Kind::Ring;
  s.a = center;
  s.r0 = outerRadius;
  s.r1 = innerRadius;
  return s;
}

Shape Shape::RoundedRect(glm::vec2 size, float cornerRadius) {
  Shape s;
  s.kind = Kind::RoundedRect;
  s.a = size;
  // A corner can take at most half the shorter side: a 4 by 2 rectangle asked for radius 3 gets 1.
  s.r0 = std::clamp(cornerRadius, 0.0f, std::min(size.x, size.y) * 0.5f);
  return s;
}

Shape Shape::Line(glm::vec2 from, glm::vec2 to, float width) {
  Shape s;
  s.kind = Kind::Line;
  s.a = from;
  s.b = to;
  s.r0 = width * 0.5f;
  return s;
}

void Shape::AppendPaths(float pixelsPerUnit, std::vector<Path2D>& out) const {
  const float pi = glm::pi<float>();
  switch (kind) {
    case Kind::None: return;
    case Kind::Polygon:
      out.insert(out.end(), paths.begin(), paths.end());
      return;
    case Kind::Circle: out.push_back(CirclePath(a, r0, pixelsPerUnit)); return;
    case Kind::Ring:
      out.push_back(CirclePath(a, r0, pixelsPerUnit));
      // The second path cuts the hole under the even-odd rule. Without an inner radius the ring is
      // a full disc.
      if (r1 > 0.0f) out.push_back(CirclePath(a, r1, pixelsPerUnit));
      return;
    case Kind::RoundedRect: {
      const glm::vec2 h = a * 0.5f;
      Path2D p;
      if (r0 <= 0.0f) {
        p = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
      } else {
        const int n = std::max(2, Segments(r0, pixelsPerUnit) / 4);
        const float r = r0;
        // The corners follow in order of angle, so the straight sides arise from joining one arc's
        // end to the next one's start.
        Arc({h.x - r, -h.y + r}, r, -pi / 2, 0, n, p);
        Arc({h.x - r, h.y - r}, r, 0, pi / 2, n, p);
        Arc({-h.x + r, h.y - r}, r, pi / 2, pi, n, p);
        Arc({-h.x + r, -h.y + r}, r, pi, 1.5f * pi, n, p);
      }
      out.push_back(std::move(p));
      return;
    }
    case Kind::Line: {
      const glm::vec2 d = b - a;
      // A line without length gets angle 0, and its two half circles make a round dot.
      const float angle = glm::length(d) > 0.0f ? std::atan2(d.y, d.x) : 0.0f;
      const int n = std::max(2, Segments(r0, pixelsPerUnit) / 2);
      Path2D p;
      Arc(b, r0, angle - pi / 2, angle + pi / 2, n, p);
      Arc(a, r0, angle + pi / 2, angle + 1.5f * pi, n, p);
      out.push_back(std::move(p));
      return;
    }
  }
}

}  // namespace engine
