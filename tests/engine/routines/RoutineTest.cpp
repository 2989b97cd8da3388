/*
 * Starts coroutines on a component and counts the frames in which they resume. StartRoutine runs a
 * routine up to its first co_await, and later frames carry it on once its wait is over. The
 * routines report through references to locals of the test, which therefore have to outlive them.
 * Frame numbers and tick counts are compared exactly, so an extra or missing resume fails the
 * test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

class Host : public engine::Component {};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = engine::GameObject::Create("host");
    host = &object->AddComponent<Host>();
  }
  engine::GameObject* object = nullptr;
  Host* host = nullptr;
};

engine::Routine Steps(std::vector<int>& frames) {
  frames.push_back(engine::Time::FrameCount());
  co_await engine::NextFrame{};
  frames.push_back(engine::Time::FrameCount());
  co_await engine::NextFrame{};
  frames.push_back(engine::Time::FrameCount());
}

TEST_F(RoutineTest, RunsAtOnceThenOnceAFrame) {
  std::vector<int> frames;
  engine->Frame(0.1f);  // frame 1
  // The first entry is made inside StartRoutine, while the count is still 1; frames 2 and 3 add
  // the others, and the routine ends there.
  host->StartRoutine(Steps(frames));
  EXPECT_EQ(frames, (std::vector<int>{1}));
  Frames(3, 0.1f);
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

engine::Routine WaitThenMark(float seconds, bool realtime, int& frameDone) {
  if (realtime) {
    co_await engine::WaitSecondsRealtime{seconds};
  } else {
    co_await engine::WaitSeconds{seconds};
  }
  frameDone = engine::Time::FrameCount();
}

struct WaitCase {
  const char* name;
  bool realtime;
  float timeScale;
  float seconds;
  int expectedFrame;  // 0: never within 20 frames
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }


class WaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, EndsOnTheExpectedFrame) {
  const WaitCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  int done = 0;
  host->StartRoutine(WaitThenMark(c.seconds, c.realtime, done));
  // At 0.25 seconds a frame, one game second takes 4 frames at full speed and 8 at half speed,
  // where each frame adds 0.125. At scale 0 game time stands still, while the realtime wait still
  // ends on frame 4.
  Frames(20, 0.25f);
  EXPECT_EQ(done, c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitTest,
                         ::testing::Values(WaitCase{"GameSeconds", false, 1.0f, 1.0f, 4},
                                           WaitCase{"GameSecondsAtHalfSpeed", false, 0.5f, 1.0f, 8},
                                           WaitCase{"GameSecondsPaused", false, 0.0f, 1.0f, 0},
                                           WaitCase{"RealSecondsPaused", true, 0.0f, 1.0f, 4},
                                           WaitCase{"ZeroSecondsIsNextFrame", false, 1.0f, 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

engine::Routine UntilFlag(const bool& flag, int& frameDone) {
  // The lambda refers to the caller's flag, not a copy, so a change made between frames is seen.
  co_await engine::WaitUntil{[&flag] { return flag; }};
  frameDone = engine::Time::FrameCount();
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameTheConditionHolds) {
  bool flag = false;
  int done = 0;
  host->StartRoutine(UntilFlag(flag, done));
  Frames(3);
  EXPECT_EQ(done, 0);
  flag = true;
  // A frame of zero length is enough: the condition is tested per frame, whatever time has passed.
  engine->Frame(0.0f);
  EXPECT_EQ(done, 4);
}

engine::Routine Forever(int& ticks) {
  while (true) {
    ++ticks;
    co_await engine::NextFrame{};
  }
}

TEST_F(RoutineTest, StoppedByHandleByDeactivationAndByDestruction) {
  int a = 0, b = 0, c = 0;
  engine::RoutineHandle handle = host->StartRoutine(Forever(a));
  host->StartRoutine(Forever(b));
  engine::GameObject* other = engine::GameObject::Create("other");
  other->AddComponent<Host>().StartRoutine(Forever(c));
  Frames(2);
  // One tick at the start and one in each of two frames.
  EXPECT_EQ(a, 3);

  host->StopRoutine(handle);
  Frames(2);
  EXPECT_EQ(a, 3);
  // Stopping by handle ends that routine alone; the other one on the same host goes on from 3 to
  // 5.
  EXPECT_EQ(b, 5);

  object->SetActive(false);
  object->SetActive(true);  // reactivation does not bring routines back
  engine::GameObject::Destroy(other);
  Frames(2);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(c, 5);  // a host being destroyed runs no routine in its last frame
  EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

// The handle is taken by reference because the body starts before StartRoutine has returned it.
// The first wait gives the caller time to assign it, so StopRoutine gets the filled handle a frame
// later.
engine::Routine StopsItself(Host& host, engine::RoutineHandle& self, int& ticks) {
  co_await engine::NextFrame{};
  ++ticks;
  host.StopRoutine(self);  // its frame must survive until it suspends
  co_await engine::NextFrame{};
  ++ticks;
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  engine::RoutineHandle handle;
  int ticks = 0;
  handle = host->StartRoutine(StopsItself(*host, handle, ticks));
  Frames(3);
  // The tick before the stop counts; the second is never reached, since the routine is not resumed
  // after its next co_await.
  EXPECT_EQ(ticks, 1);
}

}  // namespace
