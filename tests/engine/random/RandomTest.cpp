/*
 * Draws from the shared static generator, seeded at the start of each test so that a run can be
 * repeated, and checks the sequence, the bounds and the spread.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/random/Random.h"

namespace {

TEST(RandomTest, ASeedRepeatsTheSameDraws) {
  engine::Random::Seed(77);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Range(0, 1000));
  engine::Random::Seed(77);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(0, 1000), first[static_cast<size_t>(i)]);
}

TEST(RandomTest, IntegerDrawsStayInRangeAndCoverIt) {
  engine::Random::Seed(3);
  std::array<int, 5> hits{};
  for (int i = 0; i < 5000; ++i) {
    const int r = engine::Random::Range(-2, 3);
    ASSERT_GE(r, -2);
    ASSERT_LT(r, 3);
    // Draws of -2 to 2 become indices 0 to 4; the assertions above end the test before a stray
    // draw could index outside the array.
    ++hits[static_cast<size_t>(r + 2)];
  }
  for (int h : hits) EXPECT_GT(h, 800);  // about 1000 each
  EXPECT_EQ(engine::Random::Range(4, 4), 4);
  for (int i = 0; i < 1000; ++i) {
    const float f = engine::Random::Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
}

}  // namespace
