#pragma once
// The outline of a shape sprite or mask in its object's own units: polygons
// given as closed paths (even-odd: a path inside another is a hole), or
// circles, rings, rounded rectangles and lines with round ends, which are
// turned into paths as finely as the size on screen needs.
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

using Path2D = std::vector<glm::vec2>;

class Shape {
 public:
  Shape() = default;
  static Shape Polygon(std::vector<Path2D> paths);
  static Shape Circle(float radius, glm::vec2 center = glm::vec2(0.0f));
  static Shape Ring(float outerRadius, float innerRadius, glm::vec2 center = glm::vec2(0.0f));
  static Shape RoundedRect(glm::vec2 size, float cornerRadius);
  static Shape Line(glm::vec2 from, glm::vec2 to, float width);

  // Appends the outline paths; `pixelsPerUnit` is how large one unit
  // appears, so that curves stay within a fraction of a pixel.
  void AppendPaths(float pixelsPerUnit, std::vector<Path2D>& out) const;
  bool Empty() const { return kind == Kind::None; }

 private:
  enum class Kind { None, Polygon, Circle, Ring, RoundedRect, Line };
  Kind kind = Kind::None;
  std::vector<Path2D> paths;
  glm::vec2 a{0.0f};  // centre, size or start
  glm::vec2 b{0.0f};  // end of a line
  float r0 = 0.0f;    // radius, corner radius or half width
  float r1 = 0.0f;    // inner radius of a ring
};

}  // namespace engine
