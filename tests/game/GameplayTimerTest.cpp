/*
 * Drives the countdown timer through simulated engine frames and checks the whole seconds it
 * reports, its expiry, and the holds that keep it from running. Listeners are attached before the
 * timer begins, so a notice raised by the start itself would be counted too. The last test needs
 * no engine and checks how a time span rounds and splits into hours, minutes and seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameplayTimer.h"
#include "support/EngineFixture.h"

namespace {

using Brakmor::GameplayTimer;
using Brakmor::TimeSpan;

class GameplayTimerTest : public testing_support::EngineTest {
 protected:
  // One frame of `dt` seconds with the timer ticked in it, as the level controller does.
  void Tick(float dt) {
    // The timer is handed no time of its own, so the engine's frame has to pass first for the tick
    // to count `dt`.
    engine->Frame(dt);
    timer.Tick();
  }
  // gtest builds a new fixture for each test, so no time, hold or listener carries over from one
  // to the next.
  GameplayTimer timer;
};

TEST_F(GameplayTimerTest, ReportsEachNewSecondAndTheMinuteRollover) {
  std::vector<TimeSpan> spans;
  timer.OnTimeSpanChanged.Add([&](TimeSpan s) { spans.push_back(s); });
  timer.SetMaxTime(60.0f);
  timer.Begin();
  EXPECT_EQ(timer.CurrentTimeSpan().TotalMinutes(), 1);
  EXPECT_EQ(timer.CurrentTimeSpan().Seconds(), 0);
  EXPECT_TRUE(spans.empty());  // Begin raises nothing

  Tick(0.1f);
  ASSERT_EQ(spans.size(), 1u);
  // 59.9 s are left and show as 0:59: the fraction is dropped, where rounding would still show
  // 1:00.
  EXPECT_EQ(spans[0].Minutes(), 0);
  EXPECT_EQ(spans[0].Seconds(), 59);
  for (int i = 0; i < 9; ++i) Tick(0.1f);  // 59.0 s left: still second 59 until it drops below
  EXPECT_EQ(spans.size(), 1u);
  // The eleventh tick leaves 58.9 s, the first value below 59.
  Tick(0.1f);
  EXPECT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans.back().Seconds(), 58);
}

TEST_F(GameplayTimerTest, ExpiresExactlyOnceAndStopsAtZero) {
  int finished = 0, changes = 0;
  timer.OnTimerFinished.Add([&] { ++finished; });
  timer.OnTimeSpanChanged.Add([&](TimeSpan) { ++changes; });
  timer.SetMaxTime(0.01f);
  timer.Begin();
  // The first tick overshoots the 0.01 s by far, so the time has to stop at zero; the second would
  // expose a repeated finish.
  Tick(0.25f);
  Tick(0.25f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(changes, 0);  // the drop to zero is not a change notice
  EXPECT_FALSE(timer.IsActive());
  EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.0f);
  EXPECT_EQ(timer.CurrentTimeSpan(), TimeSpan{});
}

TEST_F(GameplayTimerTest, AHoldKeepsTheTimeAndResetAndReviveStartOver) {
  timer.SetMaxTime(20.0f);
  timer.Begin();
  Tick(0.3f);
  timer.SetHeld(Brakmor::TimerHold::Pause, true);
  // Were this held frame counted, the time would end below 19.7 s.
  Tick(5.0f);
  timer.SetHeld(Brakmor::TimerHold::Pause, false);
  EXPECT_NEAR(timer.CurrentTime(), 19.7f, 1e-5f);

  timer.Reset();  // stage completed
  EXPECT_FALSE(timer.IsActive());
  EXPECT_FLOAT_EQ(timer.CurrentTime(), 20.0f);
  Tick(1.0f);
  EXPECT_FLOAT_EQ(timer.CurrentTime(), 20.0f);  // a stopped clock never runs down

  timer.SetMaxTime(30.0f);  // revive
  timer.Reset();
  timer.Begin();
  EXPECT_FLOAT_EQ(timer.CurrentTime(), 30.0f);
  EXPECT_TRUE(timer.IsActive());
}

// Each holder holds on its own: the clock runs only once every one has let
// go, and a stage's start or stop leaves the holds as they are.
TEST_F(GameplayTimerTest, TheClockRunsOnlyWhenEveryHolderHasLetGo) {
  using Brakmor::TimerHold;
  // The steps share one timer and run in order, so each starts from the holds the earlier ones
  // left.
  struct Step {
    const char* what;
    std::function<void()> act;
    bool runs;
    // Compared as a whole vector, so the order of the names counts too. A second hold by Pause
    // adds no entry, and one release ends it.
    std::vector<std::string> holders;
  };
  timer.SetMaxTime(60.0f);
  const std::vector<Step> steps = {
      {"begun", [&] { timer.Begin(); }, true, {}},
      {"paused", [&] { timer.SetHeld(TimerHold::Pause, true); }, false, {"Pause"}},
      {"frozen too", [&] { timer.SetHeld(TimerHold::Freeze, true); }, false, {"Pause", "Freeze"}},
      {"the freeze ends", [&] { timer.SetHeld(TimerHold::Freeze, false); }, false, {"Pause"}},
      {"the next stage begins", [&] { timer.Reset(); timer.Begin(); }, false, {"Pause"}},
      {"an ad comes up", [&] { timer.SetHeld(TimerHold::FullScreenAd, true); }, false, {"Pause", "FullScreenAd"}},
      {"paused twice", [&] { timer.SetHeld(TimerHold::Pause, true); }, false, {"Pause", "FullScreenAd"}},
      {"continued", [&] { timer.SetHeld(TimerHold::Pause, false); }, false, {"FullScreenAd"}},
      {"the offer lets go unheld", [&] { timer.SetHeld(TimerHold::ReplayOffer, false); }, false, {"FullScreenAd"}},
      {"the ad closes", [&] { timer.SetHeld(TimerHold::FullScreenAd, false); }, true, {}},
      {"a tutorial stops it", [&] { timer.SetIsActive(false); }, false, {}},
      {"held while stopped", [&] { timer.SetHeld(TimerHold::ReplayOffer, true); }, false, {"ReplayOffer"}},
      {"let go, still stopped", [&] { timer.SetHeld(TimerHold::ReplayOffer, false); }, false, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // Read after the action, because a step may restart the countdown; only the half second that
    // follows is judged.
    const float before = timer.CurrentTime();
    Tick(0.5f);
    EXPECT_EQ(timer.IsActive(), step.runs);
    EXPECT_EQ(timer.CurrentTime() < before, step.runs);
    EXPECT_EQ(timer.Holders(), step.holders);
  }
}

TEST(TimeSpanTest, RoundsToTheNearestMillisecond) {
  // 1000.5 ms goes up to 1001, while 59999.4 ms below goes down to 59999.
  EXPECT_EQ(TimeSpan::FromSeconds(1.0005).milliseconds, 1001);
  EXPECT_EQ(TimeSpan::FromSeconds(59.9994).milliseconds, 59999);
  // 3723 s is 3600 + 120 + 3, and the minutes are those within the hour: 2, not 62.
  EXPECT_EQ(TimeSpan::FromSeconds(3723.0).Hours(), 1);
  EXPECT_EQ(TimeSpan::FromSeconds(3723.0).Minutes(), 2);
  EXPECT_EQ(TimeSpan::FromSeconds(3723.0).Seconds(), 3);
}

}  // namespace
