#pragma once
// An axis-aligned rectangle: corner (x, y) and size. Which corner (x, y) is
// depends on the space: canvas rectangles grow up from the bottom-left,
// screen-pixel rectangles grow down from the top-left.
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }

  // Edges included on the min side, excluded on the max side, so two
  // rectangles that touch never both contain a point.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

  // The overlap; empty (zero size) when there is none.
  Rect Intersect(const Rect& o) const {
    const glm::vec2 lo = glm::max(Min(), o.Min());
    const glm::vec2 hi = glm::max(lo, glm::min(Max(), o.Max()));
    return MinMax(lo, hi);
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
