/*
 * Runs ClearHeight over a table of wished heights and taken spans and compares the middle height
 * it gives the box.
 */
#include "game/tutorial/ClearHeight.h"

#include <gtest/gtest.h>

namespace tutorial_tests {
namespace {

using Brakmor::ClearHeight;
using Brakmor::HeightSpan;

// A box 2 tall in a band from -6 to 6.
TEST(ClearHeightTest, TheBoxStaysAsNearTheWishedHeightAsTheFreeStretchesAllow) {
  const HeightSpan band{-6.0f, 6.0f};
  struct Case {
    const char* what;
    float wished;
    std::vector<HeightSpan> taken;
    float expected;
  };
  // Heights are of the box's middle, so the band leaves -5 to 5. In the narrow-gap case the
  // stretches 2.5 to 4 and 0 to 1 are under 2 tall, so the box hangs below -2, at -3.
  const Case cases[] = {
      {"nothing in the way", 5.0f, {}, 5.0f},
      {"the band's top holds it down", 5.5f, {}, 5.0f},
      {"a piece under the wished place: just above it", 4.0f, {{2.5f, 3.5f}}, 4.5f},
      {"a plank across the top: under it", 5.0f, {{3.0f, 6.0f}}, 2.0f},
      {"overlapping pieces count as one", 5.0f, {{3.5f, 5.0f}, {4.0f, 6.0f}, {-1.0f, 0.0f}}, 2.5f},
      {"gaps too narrow are passed over", 5.0f, {{4.0f, 6.0f}, {1.0f, 2.5f}, {-2.0f, 0.0f}}, -3.0f},
      {"nowhere clear: as wished", 5.0f, {{-6.0f, 6.0f}}, 5.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ClearHeight(c.wished, 2.0f, band, c.taken), c.expected) << c.what;
}

}  // namespace
}  // namespace tutorial_tests
