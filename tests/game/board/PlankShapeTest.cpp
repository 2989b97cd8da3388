/*
 * Checks the plank outlines that drawing and collision share, mostly by measuring signed areas.
 * The sign tells an outer outline from a hole cut through it, and the sum gives a plank's net area
 * to compare with its convex collision pieces. Two tests walk each named plank type, while the
 * others pin down exact numbers for a straight plank and the donut.
 */
#include <gtest/gtest.h>

#include "engine/physics/ConvexDecomposition.h"
#include "game/board/PlankShape.h"

namespace {

using Brakmor::PlankShape;
using Brakmor::PlankType;

// Shoelace sum, positive when the points run counter-clockwise. The unit square (0,0), (1,0),
// (1,1), (0,1) adds 0 + 0 + 1 + 1 and returns 1; reversed it returns -1. An empty path returns 0
// because the loop never starts.
float SignedArea(const Brakmor::Path2D& path) {
  float area = 0.0f;
  for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
    area += (path[j].x * path[i].y - path[i].x * path[j].y);
  }
  return area / 2.0f;
}

TEST(PlankShapeTest, EveryTypeHasAnOutlineWithRoomForItsHoles) {
  int types = 0;
  const auto& names = engine::EnumNames<PlankType>::names;
  for (size_t value = 0; value < names.size(); ++value) {
    // Values without a name are gaps in the enum, so they have no shape to look up and don't count
    // towards the 20 types.
    if (*names[value] == '\0') continue;
    ++types;
    const PlankShape& shape = PlankShape::Of(static_cast<PlankType>(value));
    SCOPED_TRACE(names[value]);
    ASSERT_FALSE(shape.paths.empty());
    EXPECT_GT(SignedArea(shape.paths[0]), 0.0f) << "the outline runs counter-clockwise";
    for (size_t i = 1; i < shape.paths.size(); ++i) EXPECT_LT(SignedArea(shape.paths[i]), 0.0f);
    ASSERT_FALSE(shape.holeSpots.empty());
    for (const glm::vec2& spot : shape.holeSpots) {
      // The margin asks for the full hole radius plus 0.05 of wood around each spot, not just a
      // centre inside the outline.
      EXPECT_TRUE(shape.Contains(spot, PlankShape::HOLE_RADIUS + 0.05f)) << spot.x << ", " << spot.y;
    }
    EXPECT_LE(shape.max.x - shape.min.x, 7.0f);
    EXPECT_LE(shape.max.y - shape.min.y, 3.0f);
  }
  EXPECT_EQ(types, 20);
}

TEST(PlankShapeTest, StraightPlanksGrowByOneUnitPerSize) {
  const PlankShape& three = PlankShape::Of(PlankType::Normal_size_3);
  // The four spots span 3 units, from -1.5 to 1.5, and the plank reaches half its thickness past
  // each end.
  EXPECT_NEAR(three.max.x - three.min.x, 3.0f + PlankShape::PLANK_THICKNESS, 1e-4f);
  EXPECT_NEAR(three.max.y - three.min.y, PlankShape::PLANK_THICKNESS, 1e-4f);
  EXPECT_EQ(three.holeSpots.size(), 4u);
  EXPECT_FLOAT_EQ(three.holeSpots.front().x, -1.5f);
}

TEST(PlankShapeTest, TheDonutHasAHoleThroughIt) {
  const PlankShape& donut = PlankShape::Of(PlankType::Custom_size_Donut);
  EXPECT_FALSE(donut.Contains({0, 0}));
  EXPECT_TRUE(donut.Contains({0.83f, 0}));
  EXPECT_FALSE(donut.Contains({1.3f, 0}));
}

}  // namespace

// The physics collides a plank as convex pieces of its outline: together
// they must cover exactly the plank's area, nothing of its insides (a C's
// mouth, a donut's hole) and nothing outside.
TEST(PlankShapeTest, CollisionPiecesCoverExactlyThePlank) {
  const auto& names = engine::EnumNames<PlankType>::names;
  for (size_t value = 0; value < names.size(); ++value) {
    if (*names[value] == '\0') continue;
    SCOPED_TRACE(names[value]);
    const PlankShape& shape = PlankShape::Of(static_cast<PlankType>(value));
    float area = 0.0f;
    // Paths after the first run clockwise, so their negative areas subtract the openings.
    for (const Brakmor::Path2D& path : shape.paths) area += SignedArea(path);
    float pieces = 0.0f;
    for (const Brakmor::Path2D& piece : engine::DecomposeConvex(shape.paths, 8)) pieces += SignedArea(piece);
    EXPECT_NEAR(pieces, area, 1e-3f);
  }
}
