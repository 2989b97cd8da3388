#include "game/solver/VisitedBoards.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Brakmor {
namespace {

TEST(VisitedBoards, KeepsEveryKeysCostThroughGrowthAndCollisions) {
  // Keys that differ only in high bits and keys that are multiples of the
  // table size land on neighbouring slots; zero is a key like any other.
  VisitedBoards seen;
  constexpr int COUNT = 20000;
  const auto keyOf = [](int i) -> std::uint64_t {
    return i % 2 == 0 ? static_cast<std::uint64_t>(i) << 40 : static_cast<std::uint64_t>(i) * 1024;
  };
  for (int i = 0; i < COUNT; ++i) {
    const auto [cost, added] = seen.TryEmplace(keyOf(i), i);
    ASSERT_TRUE(added) << i;
    EXPECT_EQ(*cost, i);
  }
  EXPECT_EQ(seen.Size(), static_cast<std::size_t>(COUNT));
  for (int i = 0; i < COUNT; ++i) {
    const int* cost = seen.Find(keyOf(i));
    ASSERT_NE(cost, nullptr) << i;
    EXPECT_EQ(*cost, i);
  }
  EXPECT_EQ(seen.Find(3), nullptr);
  // A key seen again keeps its cost until the caller lowers it.
  const auto [cost, added] = seen.TryEmplace(keyOf(7), 1);
  EXPECT_FALSE(added);
  EXPECT_EQ(*cost, 7);
  *cost = 1;
  EXPECT_EQ(*seen.Find(keyOf(7)), 1);
  EXPECT_EQ(seen.Size(), static_cast<std::size_t>(COUNT));
}

}  // namespace
}  // namespace Brakmor
