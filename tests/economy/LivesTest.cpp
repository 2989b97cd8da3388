// Lives: spending, the restoration clock, infinite periods, the catch-up
// across a restart and what a moved device clock may and may not do.
#include <gtest/gtest.h>

#include "core/common/LocalTimeBinary.h"
#include "economy/lives/LevelLifeCost.h"
#include "engine/log/LogCapture.h"
#include "tests/economy/LivesFixture.h"

namespace economy_test {
namespace {

using Brakmor::LivesManager;
using Brakmor::LivesSave;

// Drives the lives through a clock pinned by hand and compares the count with the text on the
// counter. Tick moves the clock under a running game and runs enough frames for the manager to
// look at it; ReopenAt saves, restarts the engine and opens the game at the new time. Most
// expectations follow from one schedule: at most five lives, one coming back every twenty minutes
// from the moment the count stopped being full. The last cases check what quitting a level costs,
// a saved date that cannot be decoded, and the date's binary form.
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
  // The clock has not moved; this only gives the counter a look at the new state.
  Tick(At(12, 0));
  EXPECT_EQ(LivesManager::Lives(), 4);
  EXPECT_EQ(Count(), "4");
  EXPECT_EQ(Duration(), "20:00");
  Tick(At(12, 0, 1));
  EXPECT_EQ(Duration(), "19:59");
  // One second before the interval ends the life must still be missing.
  Tick(At(12, 19, 59));
  EXPECT_EQ(Duration(), "00:01");
  EXPECT_EQ(LivesManager::DurationText(), "00:01");
  Tick(At(12, 20));
  Tick(At(12, 20));
  EXPECT_EQ(LivesManager::Lives(), 5);
  EXPECT_EQ(Duration(), "FULL!");
  EXPECT_FALSE(LivesManager::IsRestoring());
}

TEST_F(LivesTest, SpendingKeepsAnIntervalThatIsRunning) {
  LivesManager::RemoveLife();
  Tick(At(12, 5));
  // Spent five minutes into the first interval: 20 - 5 leaves 15:00. Starting the interval again
  // would show 20:00 and cost the player the time already waited.
  LivesManager::RemoveLife();
  Tick(At(12, 5));
  EXPECT_EQ(LivesManager::Lives(), 3);
  EXPECT_EQ(Duration(), "15:00");
  // Six are taken from three, so the last three calls meet an empty count.
  for (int i = 0; i < 6; ++i) LivesManager::RemoveLife();
  EXPECT_EQ(LivesManager::Lives(), 0) << "never below none";
}

// One closing and reopening of the game. The lives are checked as soon as the game is open, the
// text after one more look at the same time.
struct Reopening {
  const char* what;
  int spent;  // at 12:00
  Brakmor::Nrbf::DateTime reopenAt;
  int lives;
  const char* duration;
};

TEST_F(LivesTest, TheClockCatchesUpWhileTheGameIsClosed) {
  // Whole intervals give lives and the rest counts towards the next. With all spent at 12:00, the
  // 50 minutes to 12:50 hold two intervals and 10 minutes, so two lives are back and 10:00
  // remains. At 11:00 the next life, due at 12:20, is 80 minutes away.
  const std::vector<Reopening> cases{
      {"two spent, back at 12:25: the second interval began at 12:20", 2, At(12, 25), 4, "15:00"},
      {"one spent, back at 12:25", 1, At(12, 25), 5, "FULL!"},
      {"three spent, back after an hour", 3, At(13, 0), 5, "FULL!"},
      {"all spent, back at 12:50", 5, At(12, 50), 2, "10:00"},
      {"all spent, back two days later", 5, LocalTime(2026, 3, 12, 12, 0, 0), 5, "FULL!"},
      {"clock set back an hour: the wait grows by the hour, no life", 2, At(11, 0), 3, "01:20:00"},
      {"clock set back a minute", 1, At(11, 59), 4, "21:00"},
  };
  for (const Reopening& c : cases) {
    SCOPED_TRACE(c.what);
    Brakmor::GameClock::Pin(At(12, 0));
    LivesManager::SetLifes(5);
    for (int i = 0; i < c.spent; ++i) LivesManager::RemoveLife();
    // Fixes the start of the interval, so each case counts from 12:00 whatever date the one before
    // it left.
    LivesManager::SetLivesDate(At(12, 0));
    ReopenAt(c.reopenAt);
    // Checked before Tick, so the catch-up must already have happened while the game opened.
    EXPECT_EQ(LivesManager::Lives(), c.lives);
    Tick(c.reopenAt);
    EXPECT_EQ(Duration(), c.duration);
    EXPECT_EQ(LivesManager::DurationText(), c.duration);
    // Back to a full count for the next case.
    LivesManager::SetLifes(5);
    Tick(c.reopenAt);
  }
}

// One reading of the clock on a path: seen by the running game, or by a
// game closed before and opened at it; then the count and the time text.
struct ClockStep {
  Brakmor::Nrbf::DateTime at;
  bool reopen;
  int lives;
  const char* duration;
};

TEST_F(LivesTest, NoPathOfTheClockBringsALifeBeforeTheSchedule) {
  // Two lives spent at 12:00: the schedule gives one at 12:20 and one at 12:40.
  const Brakmor::Nrbf::DateTime farFuture = LocalTime(2036, 3, 10, 12, 0, 0);
  const Brakmor::Nrbf::DateTime farPast = LocalTime(1990, 3, 10, 12, 0, 0);
  // Each wait is the due time minus the clock: at 11:40 the life due at 12:20 is 40:00 away. Once
  // that life has come, the next is due at 12:40, so going back to 12:00 shows 40:00 again and
  // repeats no life. A full count waits for nothing, so it stays full when the clock returns. From
  // March 1990 to March 2026 there are 36 * 365 + 9 leap days = 13149 days.
  const std::vector<std::pair<const char*, std::vector<ClockStep>>> paths{
      {"back 20 minutes: the wait grows by them", {{At(11, 40), false, 3, "40:00"}}},
      {"forward 20 minutes: the first life is due", {{At(12, 20), false, 4, "20:00"}}},
      {"forward an hour: both lives are due", {{At(13, 0), false, 5, "FULL!"}}},
      {"back and forward again: the schedule as it was",
       {{At(11, 40), false, 3, "40:00"}, {At(12, 0), false, 3, "20:00"}, {At(12, 5), false, 3, "15:00"}}},
      {"back and forward again across restarts",
       {{At(11, 40), true, 3, "40:00"}, {At(12, 0), true, 3, "20:00"}, {At(12, 20), true, 4, "20:00"}}},
      {"forward and back: the life that came keeps its place, the next waits for 12:40",
       {{At(12, 20), false, 4, "20:00"}, {At(12, 0), false, 4, "40:00"}, {At(12, 40), false, 5, "FULL!"}}},
      {"back two days: the days are shown", {{LocalTime(2026, 3, 8, 12, 0, 0), false, 3, "2d 00:20:00"}}},
      {"far future and back", {{farFuture, false, 5, "FULL!"}, {At(12, 0), false, 5, "FULL!"}}},
      {"far future across a restart and back", {{farFuture, true, 5, "FULL!"}, {At(12, 0), true, 5, "FULL!"}}},
      {"far past across a restart and back",
       {{farPast, true, 3, "13149d 00:20:00"}, {At(12, 0), true, 3, "20:00"}, {At(12, 0, 1), false, 3, "19:59"}}},
  };
  for (const auto& [what, steps] : paths) {
    SCOPED_TRACE(what);
    ReopenAt(At(12, 0));
    // A full count, seen once at 12:00, ends whatever schedule the path before left; the first
    // life spent below then starts a new interval at 12:00.
    LivesManager::SetLifes(5);
    Tick(At(12, 0));
    LivesManager::RemoveLife();
    LivesManager::RemoveLife();
    for (const ClockStep& step : steps) {
      SCOPED_TRACE(step.duration);
      // A reopening step catches up from the save file, the others from the state in memory; both
      // must reach the same schedule.
      if (step.reopen) ReopenAt(step.at);
      Tick(step.at);
      EXPECT_EQ(LivesManager::Lives(), step.lives);
      EXPECT_EQ(Duration(), step.duration);
      EXPECT_EQ(LivesManager::DurationText(), step.duration);
    }
  }
}

TEST_F(LivesTest, InfiniteLivesNeverLastLongerThanTheirGrant) {
  const Brakmor::Nrbf::DateTime yearBefore = LocalTime(2025, 3, 10, 12, 0, 0);
  struct Case {
    const char* what;
    float grantSeconds;
    bool reopen;  // the clock is set back while the game is closed
    const char* duration;  // a second after the clock went back
  };
  // 49 hours are two days and one hour, which makes the text show days; a second later 2d 00:59:59
  // is left.
  for (const Case& c : {Case{"an hour, set back a year", 3600.0f, false, "59:59"},
                        Case{"an hour, set back a year while closed", 3600.0f, true, "59:59"},
                        Case{"two days and an hour, set back a year", 49 * 3600.0f, false, "2d 00:59:59"},
                        Case{"two days and an hour, set back a year while closed", 49 * 3600.0f, true, "2d 00:59:59"}}) {
    SCOPED_TRACE(c.what);
    ReopenAt(At(12, 0));
    LivesManager::StartInfiniteLives(c.grantSeconds);
    if (c.reopen) ReopenAt(yearBefore);
    // This look must bring the end down to one grant after the set-back clock, so that a second
    // later an hour reads 59:59. If the old end stayed, the counter would show more than a year's
    // worth of days.
    Tick(yearBefore);
    Tick(Brakmor::GameClock::AddSeconds(yearBefore, 1.0));
    EXPECT_TRUE(LivesManager::IsInfinite());
    EXPECT_EQ(Duration(), c.duration);
    EXPECT_EQ(LivesManager::DurationText(), c.duration);
    // The period now ends a grant after the set-back clock: set right, the
    // clock is past it.
    ReopenAt(At(12, 0, 2));
    EXPECT_FALSE(LivesManager::IsInfinite());
    EXPECT_EQ(Duration(), "FULL!");
  }
}

TEST_F(LivesTest, InfiniteLivesShowTheTimeLeftAndEndWhileTheGameIsClosed) {
  LivesManager::RemoveLife();
  LivesManager::StartInfiniteLives(3600.0f);
  Tick(At(12, 0, 1));
  // The life spent before the grant does not show: the period reads as a full count.
  EXPECT_EQ(LivesManager::Lives(), 5);
  EXPECT_TRUE(InfinityShown());
  EXPECT_EQ(Duration(), "59:59");
  LivesManager::RemoveLife();
  EXPECT_EQ(LivesManager::Lives(), 5) << "playing costs nothing during the period";

  // A new grant counts from now and is not added to the one running: at 12:00:02 the text is
  // 01:29:59, where a sum of both would give 02:29:58.
  LivesManager::StartInfiniteLives(90 * 60.0f);  // until 13:30:01
  Tick(At(12, 0, 2));
  EXPECT_EQ(Duration(), "01:29:59");

  ReopenAt(At(12, 30, 2));
  EXPECT_TRUE(LivesManager::IsInfinite());
  Tick(At(12, 30, 2));
  // The end at 13:30:01 survives the restart, and 12:30:02 is 59:59 before it.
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
  // Exactly at the end of the 60 seconds: the last instant no longer belongs to the period.
  Tick(At(12, 1, 0));
  EXPECT_FALSE(LivesManager::IsInfinite());
  EXPECT_FALSE(InfinityShown());
  EXPECT_EQ(Duration(), "FULL!");
}

// The counter's parts each keep their own room: the time begins right of
// the heart (which holds the count or the infinity sign) and fits its box,
// days included, so no digit of one runs into the other.
TEST_F(LivesTest, TheTimeKeepsClearOfTheHeartAndFitsItsRoom) {
  struct Case {
    const char* what;
    float infiniteSeconds;  // 0: one life spent instead
    const char* duration;
  };
  // The three texts grow in length, from minutes to hours to days, so the last one tests the width
  // hardest.
  for (const Case& c : {Case{"a life restoring", 0.0f, "20:00"}, Case{"infinite for an hour and a half", 5400.0f, "01:30:00"},
                        Case{"infinite for three days", 3 * 86400.0f + 3600.0f, "3d 01:00:00"}}) {
    ReopenAt(At(12, 0));
    if (c.infiniteSeconds > 0.0f) {
      LivesManager::StartInfiniteLives(c.infiniteSeconds);
    } else {
      LivesManager::RemoveLife();
    }
    Tick(At(12, 0));
    // Asserted, since measuring the room is pointless with another text in the box.
    ASSERT_EQ(Duration(), c.duration) << c.what;
    const engine::Label& time = *indicator->durationText.Get();
    const engine::Rect box = engine::RectTransform::Of(time.GetGameObject()).GetRect();
    // The heart shows either the infinity sign or the count, so the one in use leads to the heart
    // through its parent.
    engine::GameObject& sign =
        c.infiniteSeconds > 0.0f ? *indicator->infinityImage.Get() : indicator->livesCountText.Get()->GetGameObject();
    const engine::Rect heart = engine::RectTransform::Of(sign).ParentRect()->GetRect();
    EXPECT_GE(box.x, heart.XMax() + 8.0f) << c.what;
    EXPECT_LE(time.PreferredWidth(), box.width) << c.what;
    EXPECT_GE(time.fontSize, 40.0f) << c.what << ": still readable";
  }
}

// The quit question says a life goes only when quitting takes one.
TEST_F(LivesTest, QuittingCostsALifeAtFullLivesOrBeforeTheStartHasPaidAndNeverInAnInfinitePeriod) {
  EXPECT_TRUE(Brakmor::LevelLifeCost::QuitCostsALife()) << "full: the start's life has come back";
  LivesManager::RemoveLife();
  EXPECT_FALSE(Brakmor::LevelLifeCost::QuitCostsALife()) << "the start has paid";
  // The charge is delayed by two seconds; until it is taken, quitting still costs a life although
  // the count is no longer full.
  Brakmor::LevelLifeCost::ChargeStart(2.0f);
  EXPECT_TRUE(Brakmor::LevelLifeCost::QuitCostsALife()) << "the start's life is still to be taken";
  // Two seconds are about 120 frames; the two extra make up for the cast, which drops a fraction.
  Frames(static_cast<int>(2.0f / DT) + 2);
  // One life went by hand and one by the delayed charge: 5 - 2 = 3.
  EXPECT_EQ(LivesManager::Lives(), 3);
  EXPECT_FALSE(Brakmor::LevelLifeCost::QuitCostsALife());
  LivesManager::StartInfiniteLives(600.0f);
  Tick(At(12, 0));
  EXPECT_FALSE(Brakmor::LevelLifeCost::QuitCostsALife());
}

TEST_F(LivesTest, ADateThatDoesNotDecodeStartsAFreshIntervalWithAWarning) {
  for (const std::int64_t bad : {std::int64_t{0}, std::int64_t{0x3FFFFFFFFFFFFFFF}, std::int64_t{-1}}) {
    SCOPED_TRACE(bad);
    // Restarts without StartLives, so no manager works on the record while its fields are set by
    // hand.
    Restart();
    auto* save = Brakmor::SaveController::GetSaveObject<LivesSave>(LivesSave::SAVE_NAME);
    ASSERT_NE(save, nullptr);
    // Makes the record that of a returning player, so that the stored count and date matter.
    save->firstTime = false;
    save->livesCount = 2;
    save->infiniteLives = false;
    save->dateBinary = bad;
    engine::LogCapture log;
    save->Init(data, At(12, 0));
    EXPECT_TRUE(log.ContainsFragment("[Lives]: The saved date")) << bad;
    // Only the date is replaced, by the time passed in: a broken date neither gives lives nor
    // takes them, and the wait starts again from 12:00.
    EXPECT_EQ(save->livesCount, 2);
    EXPECT_EQ(save->date, At(12, 0));
  }
}

TEST(LocalTimeBinaryTest, TheLocalFormKeepsTheInstant) {
  const Brakmor::Nrbf::DateTime noon = At(12, 0);
  const std::int64_t binary = Brakmor::LocalTimeBinary::Encode(noon);
  // Tested as unsigned, because the mark is the top bit, which makes the signed value negative.
  EXPECT_NE(static_cast<std::uint64_t>(binary) & 0x8000000000000000ull, 0u) << "marked local";
  EXPECT_EQ(Brakmor::LocalTimeBinary::Decode(binary), noon);
  // A value that holds no date gives an empty optional, which the caller has to check before use.
  EXPECT_FALSE(Brakmor::LocalTimeBinary::Decode(0x3FFFFFFFFFFFFFFF).has_value());
}

}  // namespace
}  // namespace economy_test
