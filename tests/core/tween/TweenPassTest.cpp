/*
 * Steps the per-frame, fixed and late tween lists through short frames and pins down how a pass
 * treats delays, progress, completion, removal and newly started cases. Tests start cases through
 * the static Tween calls, advance the engine with a frame count and a frame length, then read
 * progress, slot IDs, list counts or what the callbacks recorded. A kill shows on the case at
 * once, but its slot is given up only by a pass, and the survivors move down in a later one. The
 * last tests cover collections, helpers that accept null, and the driver object behind the lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/tween/SystemTweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "TweenFixture.h"

namespace tween_tests {
namespace {

using Brakmor::Tween;
using Brakmor::TweenCaseRef;
using Brakmor::UpdateMethod;

// The delay counts whole frames: 0.2, 0.4, 0.6 passes 0.5 in the third, which takes no step of its
// own. The 0.1 s excess is dropped, so the fourth frame reports 0.2, not 0.3.
TEST_F(TweenTest, DelayOfHalfASecondAtFifthSecondFramesStartsOnFrameFour) {
  std::vector<float> seen;
  TweenCaseRef tween = Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { seen.push_back(v); }, 0.5f);
  const float expectedDelay[] = {0.2f, 0.4f, 0.6f};
  for (float expected : expectedDelay) {
    Frames(1, 0.2f);
    EXPECT_NEAR(tween->CurrentDelay(), expected, 1e-6f);
    EXPECT_FLOAT_EQ(tween->State(), 0.0f);
  }
  EXPECT_TRUE(seen.empty());
  Frames(1, 0.2f);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0], 0.2f, 1e-6f);
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledCasesOnly) {
  TweenCaseRef scaled = Tween::DoFloat(0, 1, 1.0f, {});
  TweenCaseRef scaledDelayed = Tween::DoFloat(0, 1, 1.0f, {}, 0.5f);
  // The last argument makes the case run on unscaled time, so it gains 0.1 in each of the three
  // frames.
  TweenCaseRef unscaled = Tween::DoFloat(0, 1, 1.0f, {}, 0.0f, true);
  engine::Time::SetTimeScale(0.0f);
  Frames(3, 0.1f);
  EXPECT_FLOAT_EQ(scaled->State(), 0.0f);
  EXPECT_FLOAT_EQ(scaledDelayed->CurrentDelay(), 0.0f);
  EXPECT_NEAR(unscaled->State(), 0.3f, 1e-6f);
  engine::Time::SetTimeScale(1.0f);
  Frames(1, 0.1f);
  // Time that passed at scale zero is not made up: one more frame gives 0.1, not 0.4.
  EXPECT_NEAR(scaled->State(), 0.1f, 1e-6f);
}

// A loop that starts its next round from the completion callback can never
// chain rounds inside one pass, whatever the step.
TEST_F(TweenTest, CaseStartedInCompletionCallbackWaitsForTheNextPass) {
  TweenCaseRef inner;
  int frameOfStart = -1;
  // Steps of 0.1 s take a 0.25 s call to 0.4, 0.8 and 1.2, so it calls back in frame 3.
  Tween::DelayedCall(0.25f, [&] {
    frameOfStart = engine::Time::FrameCount();
    inner = Tween::DoFloat(0, 1, 1.0f, {});
  });
  Frames(3, 0.1f);
  ASSERT_TRUE(inner);
  EXPECT_EQ(frameOfStart, 3);
  EXPECT_FLOAT_EQ(inner->State(), 0.0f);
  Frames(1, 0.1f);
  EXPECT_NEAR(inner->State(), 0.1f, 1e-6f);
}

TEST_F(TweenTest, CompleteAppliesOnTheNextPassAndCallsBackOnce) {
  float value = -1.0f;
  int completions = 0;
  TweenCaseRef tween = Tween::DoFloat(0, 10, 5.0f, [&](float v) { value = v; })->OnComplete([&] { ++completions; });
  Frames(1, 0.1f);
  // Called between frames, Complete only marks the case. The value stays at 0.2 (0.1 s of 5 s,
  // times 10) until the next pass applies the end value and runs the callback.
  tween->Complete();
  EXPECT_NEAR(value, 0.2f, 1e-5f);
  EXPECT_EQ(completions, 0);
  Frames(1, 0.1f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  // The state of a completed case may lie above 1, so test for completion with IsCompleted, not by
  // comparing the state with 1.
  EXPECT_GT(tween->State(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween->IsActive());
  Frames(3, 0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tween->ActiveID(), -1);
}

TEST_F(TweenTest, CompletionRunsFinalValueThenCallbacksInOrderThenKill) {
  std::vector<std::string> order;
  // 0.25 s at 0.1 s frames: the last step overshoots to 1.2, then the final value lands.
  TweenCaseRef tween = Tween::DoFloat(0, 1, 0.25f, [&](float v) {
    // Neither the steps 0.4 and 0.8 nor the overshoot equals 1, so this exact comparison catches
    // the final value alone.
    if (v == 1.0f) order.push_back("final");
  });
  // Callbacks still find the case active because the kill comes after them. Capturing the handle
  // by reference also keeps the case from holding itself.
  tween->OnComplete([&] { order.push_back(tween->IsActive() ? "first active" : "first killed"); });
  tween->OnComplete([&] { order.push_back("second"); });
  Frames(3, 0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"final", "first active", "second"}));
  EXPECT_FALSE(tween->IsActive());
}

// A point that is jumped over runs late if the case goes on: the step from 0.3 to 0.6 still runs
// 0.4. The pass that completes the case runs no points, so 0.95 is lost between 0.9 and 1.2. Work
// that has to happen at the end belongs in OnComplete.
TEST_F(TweenTest, ProgressPointSkippedByABigStepNeverRuns) {
  int early = 0;
  int late = 0;
  TweenCaseRef tween = Tween::DoFloat(0, 1, 1.0f, {})->OnTimeReached(0.4f, [&] { ++early; })->OnTimeReached(0.95f, [&] {
    ++late;
  });
  Frames(1, 0.5f * 0.6f);  // 0.3: nothing reached
  EXPECT_EQ(early, 0);
  Frames(1, 0.3f);  // 0.6: the 0.4 point
  EXPECT_EQ(early, 1);
  Frames(2, 0.3f);  // 0.9, then 1.2: completes, skipping 0.95
  // A point runs once; being past 0.4 at 0.9 does not run it again.
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
  EXPECT_TRUE(tween->IsCompleted());
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstStep) {
  int completions = 0;
  TweenCaseRef tween = Tween::DoFloat(0, 1, 0.0f, {})->OnComplete([&] { ++completions; });
  Frames(1, 0.1f);
  EXPECT_EQ(completions, 1);
  // Dividing a step by a zero duration gives no usable progress, so the state has to land on
  // exactly 1.
  EXPECT_FLOAT_EQ(tween->State(), 1.0f);
}

TEST_F(TweenTest, ZeroDurationOnAZeroLengthFrameStillCompletes) {
  int completions = 0;
  Tween::DoFloat(0, 1, 0.0f, {})->OnComplete([&] { ++completions; });
  // Here a plain division would be 0 / 0, which is NaN and compares as not finished. The case must
  // complete on its zero duration alone.
  Frames(1, 0.0f);
  EXPECT_EQ(completions, 1);
}

// The callback has already run when DelayedCall returns, and the result is null, so code that
// chains on the returned case must check it first.
TEST_F(TweenTest, DelayedCallOfZeroOrLessCallsBackAtOnceWithoutACase) {
  int calls = 0;
  EXPECT_EQ(Tween::DelayedCall(0.0f, [&] { ++calls; }), nullptr);
  EXPECT_EQ(Tween::DelayedCall(-1.0f, [&] { ++calls; }), nullptr);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Tween::List(UpdateMethod::Update).TweensCount(), 0);
}

TEST_F(TweenTest, DelayedCallUsesItsDelayAsDuration) {
  int calls = 0;
  TweenCaseRef tween = Tween::DelayedCall(0.3f, [&] { ++calls; });
  EXPECT_FLOAT_EQ(tween->Duration(), 0.3f);
  EXPECT_FLOAT_EQ(tween->Delay(), 0.0f);
  Frames(2, 0.1f);
  EXPECT_EQ(calls, 0);
  // Two frames reach about 0.67. The slightly longer third one goes clearly past 1, so float
  // rounding at exactly 0.3 s cannot decide the result.
  Frames(1, 0.11f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, NextFrameOffsetsRequestedDuringThePass) {
  std::vector<int> firedOn;
  int requestFrame = 0;
  // At 0.1 s frames the 0.15 s call reaches 0.67, then 1.33, so the requests are made in frame 2.
  Tween::DelayedCall(0.15f, [&] {
    requestFrame = engine::Time::FrameCount();
    for (int offset : {2, 1, 0}) {
      // Frame and offset are packed into one number: 31 is offset 1 firing in frame 3. The offset
      // is captured by value because the loop variable is gone when the callback runs.
      Tween::NextFrame([&, offset] { firedOn.push_back(engine::Time::FrameCount() * 10 + offset); }, offset);
    }
  });
  Frames(4, 0.1f);
  ASSERT_EQ(requestFrame, 2);
  // Asked for during a pass, offsets 0 and 1 both come in the next frame's
  // pass (in the order asked), offset 2 in the one after.
  EXPECT_EQ(firedOn, (std::vector<int>{31, 30, 42}));
}

TEST_F(TweenTest, NextFrameRequestedBetweenFramesFiresInTheNextFrame) {
  int firedOn = 0;
  Frames(2, 0.1f);
  Tween::NextFrame([&] { firedOn = engine::Time::FrameCount(); });
  // An update method that matches no list gives null instead of a case.
  EXPECT_EQ(Tween::NextFrame([] {}, 1, false, static_cast<UpdateMethod>(7)), nullptr);
  Frames(2, 0.1f);
  EXPECT_EQ(firedOn, 3);
}

// The 300 default slots fill without a warning. Case 301 grows the list to 350 and logs that once.
// The IDs still run from 0 to 300 without a gap, so growing must neither move nor renumber the
// cases already there.
TEST_F(TweenTest, FullListGrowsByFiftyWithTheWarning) {
  engine::LogCapture log;
  std::vector<TweenCaseRef> cases;
  for (int i = 0; i < 300; ++i) cases.push_back(Tween::DoFloat(0, 1, 10.0f, {}));
  EXPECT_EQ(Tween::List(UpdateMethod::Update).SlotCount(), 300);
  EXPECT_FALSE(log.ContainsFragment("was adjusted"));
  cases.push_back(Tween::DoFloat(0, 1, 10.0f, {}));
  EXPECT_EQ(Tween::List(UpdateMethod::Update).SlotCount(), 350);
  EXPECT_EQ(log.Count("[Tween]: The amount of the tweens (update) was adjusted. Current size - 350. Change the "
                      "default amount to prevent performance leak!"),
            1);
  for (int i = 0; i < 301; ++i) EXPECT_EQ(cases[static_cast<size_t>(i)]->ActiveID(), i);
}

// The late list has no slots by default, so even a single late case costs a growth from 0 to 50
// and the warning, unless the settings reserve slots for it.
TEST_F(TweenTest, LateListStartsWithoutSlotsAndGrowsOnFirstUse) {
  engine::LogCapture log;
  Tween::DoFloat(0, 1, 1.0f, {}, 0.0f, false, UpdateMethod::LateUpdate);
  EXPECT_EQ(log.Count("[Tween]: The amount of the tweens (late) was adjusted. Current size - 50. Change the "
                      "default amount to prevent performance leak!"),
            1);
}

TEST_F(TweenTest, KillingTwiceOrAfterRemovalDisturbsNoList) {
  TweenCaseRef a = Tween::DoFloat(0, 1, 10.0f, {});
  TweenCaseRef b = Tween::DoFloat(0, 1, 10.0f, {});
  TweenCaseRef c = Tween::DoFloat(0, 1, 10.0f, {});
  a->Kill();
  a->Kill();
  EXPECT_EQ(Tween::List(UpdateMethod::Update).TweensCount(), 3);  // kept until the end of the pass
  Frames(1, 0.1f);
  EXPECT_EQ(Tween::List(UpdateMethod::Update).TweensCount(), 2);
  EXPECT_EQ(a->ActiveID(), -1);
  // The case has left the list and its ID is -1. Another kill must not use that ID as an index or
  // lower the count again, or b and c would no longer match the count.
  a->Kill();
  Brakmor::TweenExtensions::KillActive(a);
  Frames(1, 0.1f);
  EXPECT_EQ(Tween::List(UpdateMethod::Update).TweensCount(), 2);
  EXPECT_TRUE(b->IsActive());
  EXPECT_TRUE(c->IsActive());
  EXPECT_NEAR(b->State(), 0.02f, 1e-6f);
  // Compaction slid the survivors down, keeping their order.
  EXPECT_EQ(b->ActiveID(), 0);
  EXPECT_EQ(c->ActiveID(), 1);
}

TEST_F(TweenTest, HandleOutlivesItsCaseAndTheDriverLists) {
  std::weak_ptr<Brakmor::TweenCase> watcher;
  {
    // Leaving this block drops the caller's handle, so the weak pointer then shows who else still
    // holds the case.
    TweenCaseRef tween = Tween::DelayedCall(0.1f, [] {});
    watcher = tween;
  }
  Frames(1, 0.2f);
  // Nothing but the slot held it: at most the driver keeps the object to
  // reuse it for a later delayed call.
  EXPECT_LE(watcher.use_count(), 1);

  TweenCaseRef kept = Tween::DoFloat(0, 1, 10.0f, {});
  Tween::DestroyObject();
  EXPECT_FALSE(kept->IsActive());
  TweenCaseRef other = Tween::DoFloat(0, 1, 10.0f, {});
  // This handle dates from before DestroyObject. Its kill must not reach the new list, where the
  // slot it once had may now belong to the other case.
  kept->Kill();
  Frames(1, 0.1f);
  EXPECT_TRUE(other->IsActive());
  EXPECT_EQ(Tween::List(UpdateMethod::Update).TweensCount(), 1);
}

TEST_F(TweenTest, CaseHeldByItsOwnCallbackIsReleasedAfterRemoval) {
  std::weak_ptr<Brakmor::TweenCase> watcher;
  {
    TweenCaseRef tween = Tween::DelayedCall(0.1f, [] {});
    // Capturing the handle by value makes a cycle: the case holds the callback and the callback
    // holds the case. Dropping the callbacks on removal breaks it; otherwise the count could not
    // reach zero.
    tween->OnComplete([tween] { EXPECT_TRUE(tween->IsCompleted()); });
    watcher = tween;
  }
  Frames(1, 0.2f);
  EXPECT_LE(watcher.use_count(), 1);  // the callback's own reference went with the callback
}

// A finished delayed call may be reused only while no caller holds it. Otherwise the kept handle
// would turn active again, and a kill through it would stop somebody else's call.
TEST_F(TweenTest, AHeldCaseIsNeverReusedForAnotherCall) {
  int firstCalls = 0, laterCalls = 0;
  TweenCaseRef kept = Tween::DelayedCall(0.1f, [&] { ++firstCalls; });
  Frames(2, 0.2f);
  ASSERT_FALSE(kept->IsActive());
  for (int i = 0; i < 5; ++i) {
    TweenCaseRef later = Tween::DelayedCall(0.1f, [&] { ++laterCalls; });
    EXPECT_NE(later, kept);
    Frames(2, 0.2f);
  }
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(laterCalls, 5);
  EXPECT_TRUE(kept->IsCompleted());  // what the caller sees stays true
  EXPECT_EQ(kept->ActiveID(), -1);
}

TEST_F(TweenTest, NeverStartedCaseCanBeKilledWithoutEffect) {
  // Built directly rather than through a Tween call, so it has no slot. Killing it must leave slot
  // 0, which belongs to the running case, untouched.
  auto tween = std::make_shared<Brakmor::SystemTweenCases::Default>();
  TweenCaseRef running = Tween::DoFloat(0, 1, 10.0f, {});
  tween->Kill();
  EXPECT_EQ(tween->StartTween(), tween);  // a killed case is not registered
  Frames(1, 0.1f);
  EXPECT_EQ(Tween::List(UpdateMethod::Update).TweensCount(), 1);
  EXPECT_EQ(running->ActiveID(), 0);
}

TEST_F(TweenTest, PauseResumeAndRemovePerList) {
  TweenCaseRef perFrame = Tween::DoFloat(0, 1, 10.0f, {});
  TweenCaseRef late = Tween::DoFloat(0, 1, 10.0f, {}, 0.0f, false, UpdateMethod::LateUpdate);
  Tween::Pause(UpdateMethod::Update);
  Frames(1, 0.1f);
  EXPECT_FLOAT_EQ(perFrame->State(), 0.0f);
  // Pausing one list leaves the others going: the late case gains 0.1 s of 10 s, which is 0.01.
  EXPECT_NEAR(late->State(), 0.01f, 1e-6f);
  Tween::Resume(UpdateMethod::Update);
  Tween::PauseAll();
  Frames(1, 0.1f);
  EXPECT_FLOAT_EQ(perFrame->State(), 0.0f);
  Tween::ResumeAll();
  Tween::Remove(UpdateMethod::LateUpdate);
  Frames(1, 0.1f);
  EXPECT_FALSE(late->IsActive());
  EXPECT_TRUE(perFrame->IsActive());
  Tween::RemoveAll();
  // RemoveAll shows on the case at once, without another frame.
  EXPECT_FALSE(perFrame->IsActive());
}

// After the removal the count is 1, but the survivor sits in slot 1. Pause must go over the slots;
// a loop that stopped at the count would visit only the empty slot 0.
TEST_F(TweenTest, PauseReachesCasesAboveTheCountBeforeCompaction) {
  TweenCaseRef first = Tween::DoFloat(0, 1, 10.0f, {});
  TweenCaseRef second = Tween::DoFloat(0, 1, 10.0f, {});
  first->Kill();
  Frames(1, 0.1f);  // first removed; second still sits in slot 1 until the next pass
  Tween::Pause(UpdateMethod::Update);
  EXPECT_TRUE(second->IsPaused());
}

// A frame of 0.05 s holds two physics steps of 0.02 with 0.01 left over, so the state is 0.04 and
// the fixed list counts two passes against one per-frame pass. The 0.5 s delay passed in holds
// nothing back on this list.
TEST_F(TweenTest, FixedListAdvancesPerPhysicsStepWithoutDelays) {
  engine::Time::SetFixedDeltaTime(0.02f);
  TweenCaseRef fixed = Tween::DoFloat(0, 1, 1.0f, {}, 0.5f, false, UpdateMethod::FixedUpdate);
  Frames(1, 0.05f);  // two physics steps
  EXPECT_NEAR(fixed->State(), 0.04f, 1e-5f);
  EXPECT_EQ(Tween::FramesCount(UpdateMethod::FixedUpdate), 2);
  EXPECT_EQ(Tween::FramesCount(UpdateMethod::Update), 1);
}

// Reads the late list's case from LateUpdate: the late pass runs after it.
class LateReader : public engine::Component {
 public:
  std::function<void()> onLate;
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    // Calling an empty std::function throws, so a hook that a test leaves unset is passed over.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLate) onLate();
  }
};

TEST_F(TweenTest, PassesRunAfterComponentsUpdateAndLateUpdate) {
  TweenCaseRef late = Tween::DoFloat(0, 1, 1.0f, {}, 0.0f, false, UpdateMethod::LateUpdate);
  TweenCaseRef started;
  std::vector<float> lateSeenInLateUpdate;
  auto& reader = engine::GameObject::Create("Reader")->AddComponent<LateReader>();
  // Each sample shows the late pass of the frame before: 0 in the first frame, 0.1 in the second.
  reader.onLate = [&] { lateSeenInLateUpdate.push_back(late->State()); };
  reader.onUpdate = [&] {
    // Update runs every frame; the check keeps it to a single case.
    if (!started) started = Tween::DoFloat(0, 1, 1.0f, {});
  };
  Frames(2, 0.1f);
  EXPECT_NEAR(lateSeenInLateUpdate.at(0), 0.0f, 1e-6f);
  EXPECT_NEAR(lateSeenInLateUpdate.at(1), 0.1f, 1e-6f);
  // Started from Update, advanced by the same frame's per-frame pass.
  EXPECT_NEAR(started->State(), 0.2f, 1e-6f);
}

TEST_F(TweenTest, WaitForConditionCompletesWhenTheCallbackSaysSo) {
  bool ready = false;
  int completions = 0;
  // The callback receives the case and runs during the pass. Complete called from inside it takes
  // effect in that same pass, so one frame is enough once ready is set.
  Tween::DoWaitForCondition([&](Brakmor::TweenCase& c) {
    if (ready) c.Complete();
  })->OnComplete([&] { ++completions; });
  Frames(5, 0.1f);
  EXPECT_EQ(completions, 0);
  ready = true;
  Frames(1, 0.1f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DoColorBlendsEveryChannel) {
  engine::Color seen;
  // Red, green and blue have different targets, so mixed-up channels would show. After a quarter
  // of the time each has a quarter of its own, such as 0.125 of 0.5.
  Tween::DoColor({0, 0, 0, 0}, {1, 0.5f, 0.25f, 1}, 1.0f, [&](engine::Color c) { seen = c; });
  Frames(1, 0.5f * 0.5f);
  EXPECT_NEAR(seen.r, 0.25f, 1e-6f);
  EXPECT_NEAR(seen.g, 0.125f, 1e-6f);
  EXPECT_NEAR(seen.b, 0.0625f, 1e-6f);
  EXPECT_NEAR(seen.a, 0.25f, 1e-6f);
}

TEST_F(TweenTest, CollectionCompletesOnceEveryMemberCompleted) {
  int completed = 0;
  // Cases started between Begin and End join the collection by themselves; the one started after
  // End stays out.
  auto collection = Tween::BeginTweenCaseCollection();
  TweenCaseRef a = Tween::DelayedCall(0.1f, [] {});
  TweenCaseRef b = Tween::DelayedCall(0.3f, [] {});
  Tween::EndTweenCaseCollection();
  TweenCaseRef outside = Tween::DelayedCall(0.1f, [] {});
  collection->OnComplete([&] { ++completed; });
  EXPECT_EQ(collection->Cases().size(), 2u);
  Frames(1, 0.15f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(collection->IsComplete());
  // The longer call goes from 0.5 to 1.0 and then 1.5, so the collection completes by the last of
  // these frames, and the callback still runs only once.
  Frames(2, 0.15f);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(collection->IsComplete());
  EXPECT_FALSE(Brakmor::TweenExtensions::KillActive(collection));
}

// Only completion counts towards a collection, so a killed member holds it open for good and its
// callback does not run. KillActive therefore still finds something to kill and returns true.
TEST_F(TweenTest, KilledMemberKeepsTheCollectionFromCompleting) {
  int completed = 0;
  auto collection = Tween::BeginTweenCaseCollection();
  TweenCaseRef a = Tween::DelayedCall(0.1f, [] {});
  TweenCaseRef b = Tween::DelayedCall(0.1f, [] {});
  Tween::EndTweenCaseCollection();
  collection->OnComplete([&] { ++completed; });
  b->Kill();
  Frames(3, 0.1f);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(Brakmor::TweenExtensions::KillActive(collection));
}

TEST_F(TweenTest, ExtensionsAcceptMissingCases) {
  using namespace Brakmor::TweenExtensions;
  TweenCaseRef none;
  EXPECT_FALSE(ExistsAndActive(none));
  EXPECT_FALSE(KillActive(none));
  EXPECT_FALSE(CompleteActive(none));
  EXPECT_FALSE(KillActive(std::shared_ptr<Brakmor::TweenCaseCollection>()));
  TweenCaseRef live = Tween::DoFloat(0, 1, 1.0f, {});
  std::vector<TweenCaseRef> several{none, live};
  CompleteActive(several);
  // Complete marks the case at once, without a frame. It is still active until a pass removes it,
  // so a second CompleteActive refuses it while KillActive still works.
  EXPECT_TRUE(live->IsCompleted());
  EXPECT_FALSE(CompleteActive(live));
  KillActive(several);
  EXPECT_FALSE(live->IsActive());
}

// Counts before its first wait, so starting it already gives 1 and two frames make 3. The
// coroutine keeps the reference, so the counter must outlive the routine.
engine::Routine CountFrames(int& frames) {
  while (true) {
    ++frames;
    co_await engine::NextFrame{};
  }
}

TEST_F(TweenTest, DriverHostsRoutinesUntilDestroyObject) {
  int frames = 0;
  TweenCaseRef tween = Tween::DoFloat(0, 1, 10.0f, {});
  EXPECT_TRUE(Tween::InvokeCoroutine(CountFrames(frames)));
  Frames(2, 0.1f);
  EXPECT_EQ(frames, 3);
  // Stops the hosted routine, empties the lists and deactivates the running case together.
  Tween::DestroyObject();
  Frames(2, 0.1f);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(Tween::List(UpdateMethod::Update).TweensCount(), 0);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, DriverSurvivesSceneLoadsAndASecondDriverStaysIdle) {
  // Living in the persistent scene is what carries the driver, and with it the running cases,
  // across scene loads.
  EXPECT_EQ(driverObject->GetScene(), &engine->PersistentScene());
  EXPECT_EQ(Tween::Instance(), driverObject->GetComponent<Tween>());
  engine::GameObject::Create("Second")->AddComponent<Tween>();
  TweenCaseRef tween = Tween::DoFloat(0, 1, 1.0f, {});
  Frames(1, 0.1f);
  EXPECT_NEAR(tween->State(), 0.1f, 1e-6f);  // advanced once, not twice
}

}  // namespace
}  // namespace tween_tests
