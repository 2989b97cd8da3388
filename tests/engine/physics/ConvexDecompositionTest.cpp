/*
 * Splits outlines into convex pieces and checks the result by its properties, not against a fixed
 * list of pieces. Each piece must be convex with at most 8 points, and the areas must add up to
 * that of the shape: gaps would lower the sum and overlaps raise it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ConvexDecomposition.h"

namespace {

using engine::Path2D;

// Both directions start at the same point, since the angle for clockwise begins at a full turn and
// counts down.
Path2D Circle(float radius, int points, glm::vec2 at = glm::vec2(0.0f), bool clockwise = false) {
  Path2D p;
  for (int i = 0; i < points; ++i) {
    const float a = 6.2831853f * static_cast<float>(clockwise ? points - i : i) / static_cast<float>(points);
    p.push_back(at + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return p;
}

// Every corner must turn left, so a clockwise polygon fails too. The small tolerance lets
// collinear points pass.
bool Convex(const Path2D& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-5f) return false;
  }
  return true;
}

TEST(ConvexDecompositionTest, PiecesAreConvexSmallAndCoverTheShapeExactly) {
  const Path2D plus = {{-1, -3}, {1, -3}, {1, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 3}, {-1, 3}, {-1, 1}, {-3, 1}, {-3, -1},
                       {-1, -1}};
  struct Case {
    const char* name;
    std::vector<Path2D> paths;
    float area;
  };
  // SignedArea2 gives twice the area, hence the halving. Using the same 24-sided polygons avoids
  // the error a true circle's area would bring.
  const float ring = static_cast<float>(engine::SignedArea2(Circle(2, 24)) - engine::SignedArea2(Circle(1, 24))) / 2;
  const std::vector<Case> cases = {
      {"square, clockwise", {{{0, 0}, {0, 2}, {2, 2}, {2, 0}}}, 4.0f},
      {"plus sign (concave)", {plus}, 20.0f},
      {"ring from two circles", {Circle(2, 24), Circle(1, 24, {}, true)}, ring},
      {"plank with two holes", {{{-3, -0.5f}, {3, -0.5f}, {3, 0.5f}, {-3, 0.5f}}, Circle(0.3f, 12, {-2, 0}),
                                Circle(0.3f, 12, {2, 0})},
       6.0f - 2.0f * engine::SignedArea2(Circle(0.3f, 12)) / 2},
      {"repeated and collinear points", {{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}}, 2.0f},
      {"too few points", {{{0, 0}, {1, 1}}}, 0.0f},
  };
  for (const Case& c : cases) {
    const std::vector<Path2D> pieces = engine::DecomposeConvex(c.paths, 8);
    float area = 0.0f;
    for (const Path2D& piece : pieces) {
      EXPECT_LE(piece.size(), 8u) << c.name;
      EXPECT_TRUE(Convex(piece)) << c.name;
      area += engine::SignedArea2(piece) / 2;
    }
    EXPECT_NEAR(area, c.area, 1e-3f) << c.name;
  }
}

}  // namespace
