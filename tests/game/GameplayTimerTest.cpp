#include <gtest/gtest.h>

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
    engine->Frame(dt);
    timer.Tick();
  }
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
  EXPECT_EQ(spans[0].Minutes(), 0);
  EXPECT_EQ(spans[0].Seconds(), 59);
  for (int i = 0; i < 9; ++i) Tick(0.1f);  // 59.0 s left: still second 59 until it drops below
  EXPECT_EQ(spans.size(), 1u);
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
  Tick(0.25f);
  Tick(0.25f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(changes, 0);  // the drop to zero is not a change notice
  EXPECT_FALSE(timer.IsActive());
  EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.0f);
  EXPECT_EQ(timer.CurrentTimeSpan(), TimeSpan{});
}

TEST_F(GameplayTimerTest, PauseResumeResetAndRevive) {
  timer.SetMaxTime(20.0f);
  timer.Begin();
  Tick(0.3f);
  timer.Pause();
  Tick(5.0f);
  timer.Resume();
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

TEST(TimeSpanTest, RoundsToTheNearestMillisecond) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.0005).milliseconds, 1001);
  EXPECT_EQ(TimeSpan::FromSeconds(59.9994).milliseconds, 59999);
  EXPECT_EQ(TimeSpan::FromSeconds(3723.0).Hours(), 1);
  EXPECT_EQ(TimeSpan::FromSeconds(3723.0).Minutes(), 2);
  EXPECT_EQ(TimeSpan::FromSeconds(3723.0).Seconds(), 3);
}

}  // namespace
