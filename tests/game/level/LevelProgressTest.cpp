/*
 * Checks how the player's save moves through the levels: choosing the level to play, completing
 * it, and fitting the save to the size of the database. SelectLevel turns a displayed index into a
 * database index, which it returns and records in the save. An index inside the database stands
 * for itself, while one past the end leads to a random draw. The random flag and the recorded
 * index then hold that draw through replays and restarts, until CompleteLevel clears the flag and
 * moves the displayed index on.
 */
#include "game/level/LevelProgress.h"

#include <gtest/gtest.h>

#include <vector>

#include "RecordText.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/random/Random.h"

namespace Brakmor {
namespace {

// The levels are default-built and empty, since these tests depend on how many there are and not
// on what they hold.
LevelDatabase DatabaseOf(int count) {
  std::vector<LevelData> levels(static_cast<size_t>(count));
  return LevelDatabase(std::move(levels));
}

// What the save file keeps of the record, read back as the next run would.
LevelSave Restarted(const LevelSave& save) {
  // Passing through the JSON text drops whatever is not written to the file, so a field missing
  // there would show up as its default.
  LevelSave read;
  engine::JsonReader reader(false);
  reader.ReadText(engine::JsonWriter::Write(save), read);
  EXPECT_TRUE(reader.Ok());
  return read;
}

TEST(LevelProgress, NewSaveStartsOnTheFirstLevel) {
  LevelSave save;
  EXPECT_EQ(save.MaxReachedLevelIndex, 0);
  EXPECT_EQ(save.RealLevelIndex, 0);
  EXPECT_EQ(save.DisplayLevelIndex, 0);
  EXPECT_FALSE(save.IsPlayingRandomLevel);
  // -1 is no valid index and stands for no level played yet.
  EXPECT_EQ(save.LastPlayerLevelIndex, -1);

  const LevelDatabase database = DatabaseOf(5);
  EXPECT_EQ(LevelProgress::SelectLevel(save, database, 0), 0);
  EXPECT_EQ(save.RealLevelIndex, 0);
  EXPECT_EQ(save.LastPlayerLevelIndex, 0);
  EXPECT_EQ(save.DisplayLevelIndex, 0);
  EXPECT_FALSE(save.IsPlayingRandomLevel);
}

// Completing level 7 at a maximum of 7 moves both indices to 8, and selecting 8 sets the real and
// last played index to 8 as well. The whole text is compared, so renaming or reordering a field
// fails here.
TEST(LevelProgress, SaveTextKeepsFieldOrder) {
  const LevelDatabase database = DatabaseOf(50);
  LevelSave save;
  save.MaxReachedLevelIndex = 7;
  LevelProgress::SelectLevel(save, database, 7);
  EXPECT_TRUE(LevelProgress::CompleteLevel(save));
  LevelProgress::SelectLevel(save, database, save.DisplayLevelIndex);
  EXPECT_EQ(engine::JsonWriter::Write(save),
            R"({"MaxReachedLevelIndex":8,"RealLevelIndex":8,"DisplayLevelIndex":8,)"
            R"("IsPlayingRandomLevel":false,"LastPlayerLevelIndex":8})");
}

TEST(LevelProgress, RandomLevelStaysTheSameWhenReplayedOrAfterRestart) {
  const LevelDatabase database = DatabaseOf(5);
  LevelSave save;
  // Five levels have the indices 0 to 4, so displayed index 5 is the first that needs a draw.
  save.MaxReachedLevelIndex = 5;
  save.DisplayLevelIndex = 5;
  save.LastPlayerLevelIndex = 4;
  engine::Random::Seed(99u);
  const int drawn = LevelProgress::SelectLevel(save, database, 5);
  ASSERT_GE(drawn, 0);
  ASSERT_LT(drawn, 5);
  EXPECT_TRUE(save.IsPlayingRandomLevel);
  EXPECT_EQ(save.RealLevelIndex, drawn);
  EXPECT_EQ(save.LastPlayerLevelIndex, drawn);

  // Failed and replayed: no new draw, whatever the random source says now.
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    // A fresh seed each time would make a repeated draw very likely to give another level at least
    // once in the 20 rounds.
    engine::Random::Seed(seed);
    EXPECT_EQ(LevelProgress::SelectLevel(save, database, 5), drawn);
  }
  // The game restarted in the middle of it.
  LevelSave restarted = Restarted(save);
  engine::Random::Seed(12345u);
  // Works only because both the flag and the real index survive in the saved text; the new seed
  // would otherwise lead to a draw of its own.
  EXPECT_EQ(LevelProgress::SelectLevel(restarted, database, 5), drawn);
  EXPECT_TRUE(restarted.IsPlayingRandomLevel);
}

TEST(LevelProgress, CompletingARandomLevelDrawsAgainForTheNextOne) {
  const LevelDatabase database = DatabaseOf(5);
  LevelSave save;
  save.MaxReachedLevelIndex = 5;
  save.LastPlayerLevelIndex = 4;
  engine::Random::Seed(5u);
  LevelProgress::SelectLevel(save, database, 5);
  // Selecting has set the displayed index to 5, equal to the maximum, so this counts as a first
  // completion and both go to 6.
  EXPECT_TRUE(LevelProgress::CompleteLevel(save));
  EXPECT_FALSE(save.IsPlayingRandomLevel);
  EXPECT_EQ(save.DisplayLevelIndex, 6);
  EXPECT_EQ(save.MaxReachedLevelIndex, 6);
  // The flag was cleared by the completion, so this call draws anew and sets it again. The new
  // draw may be the same level, which is why the two are not compared.
  LevelProgress::SelectLevel(save, database, 6);
  EXPECT_TRUE(save.IsPlayingRandomLevel);
  EXPECT_EQ(save.DisplayLevelIndex, 6);
}

TEST(LevelProgress, RememberedLevelMissingFromTheDatabaseIsDrawnAgain) {
  // The save names database level 40, but the database now holds 5 levels.
  const LevelDatabase database = DatabaseOf(5);
  LevelSave save;
  save.DisplayLevelIndex = 60;
  save.RealLevelIndex = 40;
  save.LastPlayerLevelIndex = 40;
  // With the flag set, the remembered index would normally be kept. Index 40 does not exist among
  // 5 levels, so it must be replaced by a draw from 0 to 4.
  save.IsPlayingRandomLevel = true;
  const int r = LevelProgress::SelectLevel(save, database, 60);
  EXPECT_GE(r, 0);
  EXPECT_LT(r, 5);
  EXPECT_EQ(save.RealLevelIndex, r);
}

// Index 3 is below 10 and stands for itself, so the remembered level 4 is ignored. The displayed
// index drops from 12 to 3, while the flag is left for CompleteLevel to clear.
TEST(LevelProgress, AuthoredLevelLeavesTheRandomFlagAsItWas) {
  const LevelDatabase database = DatabaseOf(10);
  LevelSave save;
  save.IsPlayingRandomLevel = true;
  save.DisplayLevelIndex = 12;
  save.RealLevelIndex = 4;
  EXPECT_EQ(LevelProgress::SelectLevel(save, database, 3), 3);
  EXPECT_EQ(save.RealLevelIndex, 3);
  EXPECT_EQ(save.DisplayLevelIndex, 3);
  EXPECT_TRUE(save.IsPlayingRandomLevel);
}

TEST(LevelProgress, CompletionCountsAsFirstOnlyAtTheFrontier) {
  struct Case {
    int display, max;
    int newDisplay, newMax;
    bool first;
  };
  // Only a displayed index equal to the maximum is a first completion. In the third case 7 goes to
  // 8, which just reaches the maximum of 8, so the maximum stays and the result is false.
  const Case cases[] = {
      {7, 7, 8, 8, true},
      {3, 8, 4, 8, false},
      {7, 8, 8, 8, false},
      {0, 0, 1, 1, true},
  };
  for (const Case& c : cases) {
    LevelSave save;
    save.DisplayLevelIndex = c.display;
    save.MaxReachedLevelIndex = c.max;
    // Set in every case, to show that the flag is cleared by replays as well as by first
    // completions.
    save.IsPlayingRandomLevel = true;
    EXPECT_EQ(LevelProgress::CompleteLevel(save), c.first) << c.display << "/" << c.max;
    EXPECT_EQ(save.DisplayLevelIndex, c.newDisplay);
    EXPECT_EQ(save.MaxReachedLevelIndex, c.newMax);
    EXPECT_FALSE(save.IsPlayingRandomLevel);
  }
}

TEST(LevelProgress, ClampKeepsTheMaximumOnAnAuthoredLevel) {
  struct Case {
    int max, levels, clamped;
  };
  // The maximum is held between 0 and one less than the number of levels: 50 of 50 becomes 49, and
  // -3 becomes 0. With no levels the upper bound would be -1, yet the result must still be 0.
  const Case cases[] = {{50, 50, 49}, {49, 50, 49}, {12, 50, 12}, {-3, 50, 0}, {4, 1, 0}, {4, 0, 0}};
  for (const Case& c : cases) {
    LevelSave save;
    save.MaxReachedLevelIndex = c.max;
    LevelProgress::ClampMaxReachedLevel(save, c.levels);
    EXPECT_EQ(save.MaxReachedLevelIndex, c.clamped) << c.max << " of " << c.levels;
  }
}

}  // namespace
}  // namespace Brakmor
