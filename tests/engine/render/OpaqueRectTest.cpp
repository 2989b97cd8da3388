/*
 * Paints pictures of known alpha and checks which rectangle the search for the largest fully
 * opaque area returns. Each case lays an opaque rectangle first and a nearly opaque one over it,
 * so the second cuts into the first.
 */
#include "engine/render/OpaqueRect.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/image/Picture.h"

namespace {

struct PictureCase {
  const char* name;
  int width, height;
  SDL_Rect opaque;       // made fully opaque; the rest is clear
  SDL_Rect translucent;  // then made half seen (none: 0 × 0)
  SDL_Rect expected;
};

void Paint(engine::Picture& p, const SDL_Rect& r, std::uint8_t alpha) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) p.Pixels()[(static_cast<size_t>(y) * p.Width() + x) * 4 + 3] = alpha;
  }
}

TEST(OpaqueRectTest, FindsTheLargestRectangleOfOpaquePixels) {
  // The half-seen pixel (3, 6) leaves two rectangles of 60 pixels, 10 × 6 above it and 6 × 10 to
  // its right; expecting the first also fixes how this tie falls.
  const PictureCase cases[] = {
      {"all opaque", 12, 7, {0, 0, 12, 7}, {0, 0, 0, 0}, {0, 0, 12, 7}},
      {"a clear rim", 12, 9, {1, 2, 10, 6}, {0, 0, 0, 0}, {1, 2, 10, 6}},
      {"a half-seen pixel cuts the middle", 10, 10, {0, 0, 10, 10}, {3, 6, 1, 1}, {0, 0, 10, 6}},
      {"a half-seen column", 10, 6, {0, 0, 10, 6}, {7, 0, 1, 6}, {0, 0, 7, 6}},
      {"nothing opaque", 5, 5, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Picture p(c.width, c.height);
    Paint(p, c.opaque, 255);
    // 254 is the nearest alpha to opaque and must still not count.
    Paint(p, c.translucent, 254);
    const SDL_Rect found = engine::LargestOpaqueRect(p);
    EXPECT_EQ(found.x, c.expected.x);
    EXPECT_EQ(found.y, c.expected.y);
    EXPECT_EQ(found.w, c.expected.w);
    EXPECT_EQ(found.h, c.expected.h);
  }
}

}  // namespace
