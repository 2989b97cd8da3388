// Lives: spending, the restoration clock, infinite periods, the catch-up
// across a restart and what a moved device clock may and may not do.
#include <gtest/gtest.h>

#include "core/common/LocalTimeBinary.h"
#include "engine/log/LogCapture.h"
#include "tests/economy/LivesFixture.h"

namespace economy_test {
namespace {

using Brakmor::LivesManager;
using Brakmor::LivesSave;

// Moves a pinned local clock by hand and compares the lives and the counter's text with what that
// time should give. The manager reads the clock at intervals, so a test pins a time and then runs
// enough frames for one look, which is what Tick does. A life takes 20 minutes and the count stays
// between 0 and 5. Reopening saves, moves the clock and starts the manager again, which credits
// the time the game was closed.
TEST_F(LivesTest, ANewPlayerHasFiveLivesAndTheCounterSaysFull) {
  EXPECT_EQ(LivesManager::Lives(), 5);
  EXPECT_EQ(Count(), "5");
  EXPECT_EQ(Duration(), "FULL!");
  EXPECT_FALSE(LivesManager::IsRestoring());
  LivesManager::AddLife();
  EXPECT_EQ(LivesManager::Lives(), 5) << "no life beyond the maximum";
}

TEST_F(LivesTest, ASpentLifeCountsDownAndComesBackAfterTwentyMinutes) {
  LivesManager::RemoveLife();
  Tick(At(12, 0));
  EXPECT_EQ(LivesManager::Lives(), 4);
  EXPECT_EQ(Count(), "4");
  EXPECT_EQ(Duration(), "20:00");
  Tick(At(12, 0, 1));
  EXPECT_EQ(Duration(), "19:59");
  Tick(At(12, 19, 59));
  EXPECT_EQ(Duration(), "00:01");
  EXPECT_EQ(LivesManager::DurationText(), "00:01");
  // The same time is looked at twice: one look for the life to return, another for the counter to
  // settle on FULL!.
  Tick(At(12, 20));
  Tick(At(12, 20));
  EXPECT_EQ(LivesManager::Lives(), 5);
  EXPECT_EQ(Duration(), "FULL!");
  EXPECT_FALSE(LivesManager::IsRestoring());
}

TEST_F(LivesTest, SpendingKeepsAnIntervalThatIsRunning) {
  LivesManager::RemoveLife();
  Tick(At(12, 5));
  LivesManager::RemoveLife();
  Tick(At(12, 5));
  EXPECT_EQ(LivesManager::Lives(), 3);
  // The interval began at 12:00 and 5 of its 20 minutes are gone. If spending a life restarted it,
  // this would read 20:00.
  EXPECT_EQ(Duration(), "15:00");
  for (int i = 0; i < 6; ++i) LivesManager::RemoveLife();
  EXPECT_EQ(LivesManager::Lives(), 0) << "never below none";
}

// One case of closing the game at 12:00 and opening it later, with the count and the text expected
// then.
struct Reopening {
  const char* what;
  int spent;  // at 12:00
  Brakmor::Nrbf::DateTime reopenAt;
  int lives;
  const char* duration;
};

TEST_F(LivesTest, TheClockCatchesUpWhileTheGameIsClosed) {
  // Whole intervals give lives and the rest shortens the wait. With all spent and 50 minutes gone,
  // two intervals give 2 lives and 10 minutes of the third leave 10:00. An earlier clock gives
  // nothing and restarts the wait at 20:00, so an hour back doesn't turn into a wait of 80
  // minutes.
  const std::vector<Reopening> cases{
      {"two spent, back at 12:25: the second interval began at 12:20", 2, At(12, 25), 4, "15:00"},
      {"one spent, back at 12:25", 1, At(12, 25), 5, "FULL!"},
      {"three spent, back after an hour", 3, At(13, 0), 5, "FULL!"},
      {"all spent, back at 12:50", 5, At(12, 50), 2, "10:00"},
      {"all spent, back two days later", 5, LocalTime(2026, 3, 12, 12, 0, 0), 5, "FULL!"},
      {"clock set back an hour: one interval to wait, no life", 2, At(11, 0), 3, "20:00"},
      {"clock set back a minute", 1, At(11, 59), 4, "20:00"},
  };
  for (const Reopening& c : cases) {
    SCOPED_TRACE(c.what);
    Brakmor::GameClock::Pin(At(12, 0));
    LivesManager::SetLifes(5);
    for (int i = 0; i < c.spent; ++i) LivesManager::RemoveLife();
    // Fixes the start of the interval, so nothing of the previous case's date can shift the
    // result.
    LivesManager::SetLivesDate(At(12, 0));
    ReopenAt(c.reopenAt);
    // Read before the next Tick: the catch-up belongs to the manager's start, not to its regular
    // look at the clock.
    EXPECT_EQ(LivesManager::Lives(), c.lives);
    Tick(c.reopenAt);
    EXPECT_EQ(Duration(), c.duration);
    EXPECT_EQ(LivesManager::DurationText(), c.duration);
    // Back to a full count for the next case.
    LivesManager::SetLifes(5);
    Tick(c.reopenAt);
  }
}

TEST_F(LivesTest, MovingTheClockWhileTheGameRunsNeverGivesMoreThanTheCatchUp) {
  LivesManager::RemoveLife();
  LivesManager::RemoveLife();
  LivesManager::RemoveLife();
  Tick(At(12, 10));
  EXPECT_EQ(Duration(), "10:00");
  // Set back an hour: the wait starts again, at most one interval long.
  Tick(At(11, 10));
  EXPECT_EQ(LivesManager::Lives(), 2);
  EXPECT_EQ(Duration(), "20:00");
  // Forward five hours: one life when it is noticed, then a fresh interval.
  Tick(At(16, 10));
  // Five hours hold 15 intervals, yet the running game gives one life, from 2 to 3. Crediting
  // whole intervals is kept for the start of the manager.
  EXPECT_EQ(LivesManager::Lives(), 3);
  Tick(At(16, 10));
  EXPECT_EQ(Duration(), "20:00");
}

TEST_F(LivesTest, InfiniteLivesShowTheTimeLeftAndEndWhileTheGameIsClosed) {
  LivesManager::RemoveLife();
  LivesManager::StartInfiniteLives(3600.0f);
  Tick(At(12, 0, 1));
  EXPECT_EQ(LivesManager::Lives(), 5);
  EXPECT_TRUE(InfinityShown());
  EXPECT_EQ(Duration(), "59:59");
  LivesManager::RemoveLife();
  EXPECT_EQ(LivesManager::Lives(), 5) << "playing costs nothing during the period";

  // A new period replaces the running one. Added to the 59:59 still left, it would show more than
  // two hours. The text gains an hours part once an hour or more is left.
  LivesManager::StartInfiniteLives(90 * 60.0f);  // until 13:30:01
  Tick(At(12, 0, 2));
  EXPECT_EQ(Duration(), "01:29:59");

  ReopenAt(At(12, 30, 2));
  EXPECT_TRUE(LivesManager::IsInfinite());
  Tick(At(12, 30, 2));
  // The end is kept as a point in time across the restart: from 12:30:02 to 13:30:01 is 59:59.
  EXPECT_EQ(Duration(), "59:59");

  ReopenAt(At(14, 0));
  EXPECT_FALSE(LivesManager::IsInfinite());
  EXPECT_EQ(LivesManager::Lives(), 5);
  EXPECT_FALSE(InfinityShown());
  EXPECT_EQ(Duration(), "FULL!");
}

TEST_F(LivesTest, APeriodEndingWhileTheGameRunsLeavesAFullCount) {
  LivesManager::StartInfiniteLives(60.0f);
  Tick(At(12, 0, 30));
  EXPECT_EQ(Duration(), "00:30");
  // Exactly 60 seconds after the start, so a period with nothing left already counts as over.
  Tick(At(12, 1, 0));
  EXPECT_FALSE(LivesManager::IsInfinite());
  EXPECT_FALSE(InfinityShown());
  EXPECT_EQ(Duration(), "FULL!");
}

TEST_F(LivesTest, ADateThatDoesNotDecodeStartsAFreshIntervalWithAWarning) {
  for (const std::int64_t bad : {std::int64_t{0}, std::int64_t{0x3FFFFFFFFFFFFFFF}, std::int64_t{-1}}) {
    SCOPED_TRACE(bad);
    // Restart brings back the services but no lives manager, so nothing else touches the record
    // while it is edited here.
    Restart();
    auto* save = Brakmor::SaveController::GetSaveObject<LivesSave>(LivesSave::SAVE_NAME);
    ASSERT_NE(save, nullptr);
    save->firstTime = false;
    save->livesCount = 2;
    save->infiniteLives = false;
    save->dateBinary = bad;
    engine::LogCapture log;
    // Called directly with the current time. The count of 2 survives, and the unreadable date is
    // replaced by that time, so the wait starts anew without giving or taking a life.
    save->Init(data, At(12, 0));
    EXPECT_TRUE(log.ContainsFragment("[Lives]: The saved date")) << bad;
    EXPECT_EQ(save->livesCount, 2);
    EXPECT_EQ(save->date, At(12, 0));
  }
}

TEST(LocalTimeBinaryTest, TheLocalFormKeepsTheInstant) {
  const Brakmor::Nrbf::DateTime noon = At(12, 0);
  const std::int64_t binary = Brakmor::LocalTimeBinary::Encode(noon);
  // In .NET's binary form the top bit marks a local date. The cast to unsigned lets the test read
  // that bit from a signed number.
  EXPECT_NE(static_cast<std::uint64_t>(binary) & 0x8000000000000000ull, 0u) << "marked local";
  EXPECT_EQ(Brakmor::LocalTimeBinary::Decode(binary), noon);
  // A number that is no date gives an empty result instead of some wrong time, which lets the
  // caller fall back.
  EXPECT_FALSE(Brakmor::LocalTimeBinary::Decode(0x3FFFFFFFFFFFFFFF).has_value());
}

}  // namespace
}  // namespace economy_test
