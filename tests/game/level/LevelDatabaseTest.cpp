#include "game/level/LevelDatabase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RecordText.h"
#include "engine/log/LogCapture.h"
#include "engine/random/Random.h"

namespace Brakmor {
namespace {

// A database of `count` levels; only the indices in `marked` may be drawn at random.
LevelDatabase Database(int count, const std::set<int>& marked) {
  std::vector<LevelData> levels;
  for (int i = 0; i < count; ++i) {
    levels.push_back(level_test::ReadRecord<LevelData>(marked.count(i) ? R"({"useInRandomizer":true})"
                                                                       : R"({"useInRandomizer":false})"));
  }
  return LevelDatabase(std::move(levels));
}

std::set<int> AllUpTo(int count) {
  std::set<int> all;
  for (int i = 0; i < count; ++i) all.insert(i);
  return all;
}

TEST(LevelDatabase, GetLevelAnswersNothingOutsideTheDatabase) {
  LevelDatabase database = Database(3, {});
  EXPECT_EQ(database.AmountOfLevels(), 3);
  EXPECT_EQ(database.GetLevel(0), &database.Levels()[0]);
  EXPECT_EQ(database.GetLevel(2), &database.Levels()[2]);
  EXPECT_EQ(database.GetLevel(-1), nullptr);
  EXPECT_EQ(database.GetLevel(3), nullptr);
}

TEST(LevelDatabase, AuthoredLevelIsAlwaysItsOwnIndex) {
  // Level 49 is not marked for random play and is still the level of displayed index 49.
  const LevelDatabase database = Database(50, {1, 2});
  for (int d : {0, 1, 17, 49}) {
    EXPECT_EQ(database.GetRandomLevelIndex(d, 3, false), d);
    EXPECT_EQ(database.GetRandomLevelIndex(d, 3, true), d);
  }
}

TEST(LevelDatabase, ReplayingPastTheEndAnswersTheLastPlayedLevel) {
  const LevelDatabase database = Database(50, AllUpTo(50));
  EXPECT_EQ(database.GetRandomLevelIndex(50, 12, true), 12);
  EXPECT_EQ(database.GetRandomLevelIndex(120, 0, true), 0);
}

TEST(LevelDatabase, DrawEndsOnMarkedLevelsOrOnTheLastPlayedOne) {
  // Only 3 and 7 are marked; the last played level 49 is not, yet may be drawn again.
  const LevelDatabase database = Database(50, {3, 7});
  engine::Random::Seed(20240611u);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(database.GetRandomLevelIndex(50, 49, false));
  EXPECT_EQ(seen, (std::set<int>{3, 7, 49}));
}

TEST(LevelDatabase, DrawsCoverEveryMarkedLevel) {
  const LevelDatabase database = Database(6, AllUpTo(6));
  engine::Random::Seed(7u);
  std::vector<int> counts(6, 0);
  for (int i = 0; i < 6000; ++i) ++counts[static_cast<size_t>(database.GetRandomLevelIndex(9, -1, false))];
  for (int c : counts) EXPECT_NEAR(c, 1000, 150);
}

TEST(LevelDatabase, NothingMarkedRepeatsTheLastPlayedLevel) {
  const LevelDatabase database = Database(5, {});
  engine::Random::Seed(1u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(database.GetRandomLevelIndex(5, 2, false), 2);
}

TEST(LevelDatabase, NoDrawCouldEndStillAnswersALevel) {
  // Nothing marked and the last played index is no level (a save from a longer
  // database): a plain draw must not spin forever.
  const LevelDatabase database = Database(5, {});
  engine::LogCapture log;
  engine::Random::Seed(3u);
  for (int last : {-1, 7}) {
    const int r = database.GetRandomLevelIndex(8, last, false);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 5);
    // Replaying a level that is not in the database falls back to a draw too.
    const int replayed = database.GetRandomLevelIndex(8, last, true);
    EXPECT_GE(replayed, 0);
    EXPECT_LT(replayed, 5);
  }
  EXPECT_TRUE(log.Contains("[Level Database]: No level is marked for random play, any level may be drawn."));
}

TEST(LevelDatabase, EmptyDatabaseAnswersNoLevel) {
  const LevelDatabase database;
  engine::LogCapture log;
  EXPECT_EQ(database.GetRandomLevelIndex(0, -1, false), -1);
  EXPECT_TRUE(log.Contains("[Level Database]: There are no levels to choose from!"));
}

}  // namespace
}  // namespace Brakmor
