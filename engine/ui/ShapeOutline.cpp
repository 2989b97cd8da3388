/*
 * Describes shapes in a unit square, y growing downward, as pairs of functions: whether a point is
 * inside, and how far it lies from the nearest edge. Cover in the shape cache asks the distance at
 * a pixel's centre, fills whole runs where it is large, and near an edge hands the inside test to
 * SampledAlpha. A distance may therefore come out too small, which only costs sampling, but not
 * too large, which would fill edge pixels flat. The pairs outlive the call that makes them, so
 * their data is static or captured by value.
 */
#include "engine/ui/ShapeOutline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
namespace {

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  // The clamp keeps the nearest point between the ends, which gives capsules their round caps. The
  // ends must differ, or this divides by zero.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Even-odd test against a closed outline.
bool InPolygon(glm::vec2 p, std::span<const glm::vec2> poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const glm::vec2 a = poly[i], b = poly[j];
    // Counts the edges crossed by a ray going right from p. The uneven use of > counts a corner
    // shared by two edges once, and skips level edges before the division by their zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

float PolygonClearance(glm::vec2 p, std::span<const glm::vec2> poly) {
  // The closing edge, last point to first, starts the minimum, so the outline must not be empty.
  float nearest = SegmentDistance(p, poly.back(), poly.front());
  for (size_t i = 1; i < poly.size(); ++i) nearest = std::min(nearest, SegmentDistance(p, poly[i - 1], poly[i]));
  return nearest;
}

// Within `radius` of the segment a-b.
bool InCapsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) { return SegmentDistance(p, a, b) <= radius; }
float CapsuleClearance(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  return std::abs(SegmentDistance(p, a, b) - radius);
}

bool InBox(glm::vec2 p, float x0, float y0, float x1, float y1) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
float BoxClearance(glm::vec2 p, float x0, float y0, float x1, float y1) {
  // Each is negative between its two sides. Inside, the larger one is the nearest side: for x 0.24
  // to 0.42 and y 0.18 to 0.82, the point (0.3, 0.5) gives -0.06 and -0.32, so 0.06.
  const float dx = std::max(x0 - p.x, p.x - x1), dy = std::max(y0 - p.y, p.y - y1);
  if (dx <= 0.0f && dy <= 0.0f) return -std::max(dx, dy);
  return glm::length(glm::max(glm::vec2(dx, dy), glm::vec2(0.0f)));
}

}  // namespace

int SampledAlpha(int size, int x, int y, const std::function<bool(glm::vec2)>& inside) {
  constexpr int SAMPLES = 4;  // per pixel side
  const float inv = 1.0f / static_cast<float>(size);
  int hits = 0;
  for (int sy = 0; sy < SAMPLES; ++sy) {
    for (int sx = 0; sx < SAMPLES; ++sx) {
      const glm::vec2 p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / SAMPLES) * inv,
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / SAMPLES) * inv};
      if (inside(p)) ++hits;
    }
  }
  // Rounds down: 16 hits give 255, 8 give 127, none 0.
  return hits * 255 / (SAMPLES * SAMPLES);
}

// A shape made of several parts is clear where every part's edge is far.
Outline IconOutline(IconKind kind) {
  switch (kind) {
    case IconKind::Play: {
      static const std::array<glm::vec2, 3> TRIANGLE{{{0.28f, 0.18f}, {0.84f, 0.5f}, {0.28f, 0.82f}}};
      return {[](glm::vec2 p) { return InPolygon(p, TRIANGLE); },
              [](glm::vec2 p) { return PolygonClearance(p, TRIANGLE); }};
    }
    case IconKind::Pause:
      return {[](glm::vec2 p) { return InBox(p, 0.24f, 0.18f, 0.42f, 0.82f) || InBox(p, 0.58f, 0.18f, 0.76f, 0.82f); },
              [](glm::vec2 p) {
                return std::min(BoxClearance(p, 0.24f, 0.18f, 0.42f, 0.82f), BoxClearance(p, 0.58f, 0.18f, 0.76f, 0.82f));
              }};
    case IconKind::Close:
      return {[](glm::vec2 p) {
                return InCapsule(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.085f) ||
                       InCapsule(p, {0.78f, 0.22f}, {0.22f, 0.78f}, 0.085f);
              },
              [](glm::vec2 p) {
                return std::min(CapsuleClearance(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.085f),
                                CapsuleClearance(p, {0.78f, 0.22f}, {0.22f, 0.78f}, 0.085f));
              }};
    case IconKind::Check:
      return {[](glm::vec2 p) {
                return InCapsule(p, {0.18f, 0.52f}, {0.42f, 0.76f}, 0.085f) ||
                       InCapsule(p, {0.42f, 0.76f}, {0.84f, 0.26f}, 0.085f);
              },
              [](glm::vec2 p) {
                return std::min(CapsuleClearance(p, {0.18f, 0.52f}, {0.42f, 0.76f}, 0.085f),
                                CapsuleClearance(p, {0.42f, 0.76f}, {0.84f, 0.26f}, 0.085f));
              }};
    case IconKind::Plus:
      return {[](glm::vec2 p) { return InBox(p, 0.41f, 0.16f, 0.59f, 0.84f) || InBox(p, 0.16f, 0.41f, 0.84f, 0.59f); },
              [](glm::vec2 p) {
                // Edges buried in the other bar count too: the centre gets 0.09, though the plus's
                // own outline is about 0.127 away.
                return std::min(BoxClearance(p, 0.41f, 0.16f, 0.59f, 0.84f), BoxClearance(p, 0.16f, 0.41f, 0.84f, 0.59f));
              }};
    case IconKind::Star: {
      std::vector<glm::vec2> star;
      for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees from straight up, outer and inner points in turn; the first is (0.5,
        // 0.06).
        const float angle = static_cast<float>(i) * 3.14159265f / 5.0f - 3.14159265f / 2.0f;
        const float r = i % 2 == 0 ? 0.47f : 0.19f;
        star.push_back({0.5f + r * std::cos(angle), 0.53f + r * std::sin(angle)});
      }
      return {[star](glm::vec2 p) { return InPolygon(p, star); }, [star](glm::vec2 p) { return PolygonClearance(p, star); }};
    }
    case IconKind::Heart: {
      static const std::array<glm::vec2, 3> POINT{{{0.13f, 0.43f}, {0.87f, 0.43f}, {0.5f, 0.86f}}};
      return {[](glm::vec2 p) {
                return glm::length(p - glm::vec2(0.32f, 0.36f)) <= 0.2f || glm::length(p - glm::vec2(0.68f, 0.36f)) <= 0.2f ||
                       InPolygon(p, POINT);
              },
              [](glm::vec2 p) {
                return std::min({std::abs(glm::length(p - glm::vec2(0.32f, 0.36f)) - 0.2f),
                                 std::abs(glm::length(p - glm::vec2(0.68f, 0.36f)) - 0.2f), PolygonClearance(p, POINT)});
              }};
    }
    case IconKind::Lock:
      return {[](glm::vec2 p) {
                const bool body = InBox(p, 0.2f, 0.45f, 0.8f, 0.88f);
                const float d = glm::length(p - glm::vec2(0.5f, 0.42f));
                // The upper part of a ring, cut off where the body begins.
                const bool shackle = p.y <= 0.45f && d <= 0.26f && d >= 0.16f;
                return body || shackle;
              },
              [](glm::vec2 p) {
                const float d = glm::length(p - glm::vec2(0.5f, 0.42f));
                // The cut counts as an endless line, so beside the body at (0.05, 0.45) the result
                // is 0, not 0.15.
                return std::min({BoxClearance(p, 0.2f, 0.45f, 0.8f, 0.88f), std::abs(p.y - 0.45f), std::abs(d - 0.26f),
                                 std::abs(d - 0.16f)});
              }};
  }
  // A kind without a case comes out fully transparent, and a clearance of 1 spares it any
  // sampling.
  return {[](glm::vec2) { return false; }, [](glm::vec2) { return 1.0f; }};
}

Outline CircleOutline() {
  return {[](glm::vec2 p) { return glm::length(p - glm::vec2(0.5f)) <= 0.5f; },
          [](glm::vec2 p) { return std::abs(glm::length(p - glm::vec2(0.5f)) - 0.5f); }};
}

// With radius 4 and size 10, r is 0.4 and the inner square runs from 0.4 to 0.6: (0.05, 0.05) is
// 0.49 from it, so outside, while (0.5, 0.05) is 0.35 from it, so inside. The size must be at
// least twice the radius, or the clamp's bounds cross.
Outline CornerOutline(int radius, int size) {
  const float r = static_cast<float>(radius) / static_cast<float>(size);
  // From the square of the corners' centres, r in from every side.
  const auto distance = [r](glm::vec2 p) { return glm::length(p - glm::clamp(p, glm::vec2(r), glm::vec2(1.0f - r))); };
  return {[distance, r](glm::vec2 p) { return distance(p) <= r; },
          [distance, r](glm::vec2 p) { return std::abs(distance(p) - r); }};
}

}  // namespace engine
