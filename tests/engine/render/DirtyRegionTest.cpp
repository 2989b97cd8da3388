/*
 * Feeds changed rectangles into a DirtyRegion and checks the list it keeps: empty ones are
 * dropped, overlapping ones become their bounding box, and the list stays within MAX_RECTS without
 * losing a changed spot.
 */
#include "engine/render/DirtyRegion.h"

#include <gtest/gtest.h>

namespace {

// Overlaps would be counted twice, so the exact totals below also depend on the rectangles being
// disjoint.
long Covered(const engine::DirtyRegion& region) {
  long total = 0;
  for (const SDL_Rect& r : region.Rects()) total += static_cast<long>(r.w) * r.h;
  return total;
}

TEST(DirtyRegion, ChangesFarApartStayApartAndOverlappingOnesMerge) {
  engine::DirtyRegion region;
  region.Add({10, 10, 40, 40});     // a screw at the top
  region.Add({300, 800, 100, 60});  // a plank at the bottom
  region.Add({0, 0, 0, 5});         // nothing
  ASSERT_EQ(region.Rects().size(), 2u);
  EXPECT_EQ(Covered(region), 40 * 40 + 100 * 60);
  // Spans 10 to 50 and 30 to 70 join into 10 to 70, 60 wide; the merged rectangle is expected
  // last.
  region.Add({30, 30, 40, 40});  // overlaps the first
  ASSERT_EQ(region.Rects().size(), 2u);
  EXPECT_EQ(region.Rects().back().x, 10);
  EXPECT_EQ(region.Rects().back().w, 60);
  // The plank spans y 800 to 860, so 40 of its 60 rows remain.
  region.Clip({0, 0, 540, 840});
  ASSERT_EQ(region.Rects().size(), 2u);
  EXPECT_EQ(Covered(region), 60 * 60 + 100 * 40);
}

TEST(DirtyRegion, ManySmallChangesBecomeAFewRectangles) {
  engine::DirtyRegion region;
  for (int i = 0; i < 20; ++i) region.Add({i * 200 % 1000, i * 97, 10, 10});
  EXPECT_LE(region.Rects().size(), engine::DirtyRegion::MAX_RECTS);
  // Every change is still covered.
  for (int i = 0; i < 20; ++i) {
    const SDL_Point p{i * 200 % 1000 + 5, i * 97 + 5};
    bool inside = false;
    for (const SDL_Rect& r : region.Rects()) inside = inside || SDL_PointInRect(&p, &r);
    EXPECT_TRUE(inside) << i;
  }
}

}  // namespace
