/*
 * Checks the order of calls within one engine frame and how time is shared out to fixed steps.
 * Components and phase hooks append their names to one list, which a test clears, fills by running
 * frames or changing objects, and compares as a whole. Some calls, such as Awake and OnDisable,
 * can happen outside a frame, so the point at which the list is cleared is part of each check. The
 * later tests count steps or read the clocks in Time instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// Shared by the components and hooks below, and it outlives a single test, so the fixture empties
// it.
std::vector<std::string> calls;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string tag) : tag(std::move(tag)) {}

 protected:
  void Awake() override { calls.push_back(tag + ".Awake"); }
  void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
  void Start() override { calls.push_back(tag + ".Start"); }
  void FixedUpdate() override { calls.push_back(tag + ".FixedUpdate"); }
  void Update() override { calls.push_back(tag + ".Update"); }
  void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
  void OnApplicationFocus(bool focus) override { calls.push_back(tag + (focus ? ".Focus" : ".Unfocus")); }

 private:
  std::string tag;
};

// Does something only in Update.
class UpdateOnly : public engine::Component {
 public:
  explicit UpdateOnly(std::string tag) : tag(std::move(tag)) {}
  // Runs at the end of Update. It is public so that a test can set it after AddComponent has built
  // the component.
  std::function<void()> then;

 protected:
  void Update() override {
    calls.push_back(tag + ".Update");
    if (then) then();
  }

 private:
  std::string tag;
};

class FrameOrderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
    // Set after the base set-up, so the step is 0.02 s whatever that does. Tests here pass 0.02
    // for a frame with one fixed step and 0 for a frame with none.
    engine::Time::SetFixedDeltaTime(0.02f);
  }
};

TEST_F(FrameOrderTest, OneFrameRunsEveryCallInTheDocumentedOrder) {
  engine->AddHook(engine::Phase::Input, [] { calls.push_back("hook.Input"); });
  engine->AddHook(engine::Phase::FixedStep, [] { calls.push_back("hook.FixedStep"); });
  engine->AddHook(engine::Phase::PhysicsStep, [] { calls.push_back("hook.PhysicsStep"); });
  engine->AddHook(engine::Phase::PhysicsNotices, [] { calls.push_back("hook.PhysicsNotices"); });
  engine->AddHook(engine::Phase::AfterUpdate, [] { calls.push_back("hook.AfterUpdate"); });
  engine->AddHook(engine::Phase::AfterLateUpdate, [] { calls.push_back("hook.AfterLateUpdate"); });
  engine->AddHook(engine::Phase::Render, [] { calls.push_back("hook.Render"); });

  engine::GameObject* object = engine::GameObject::Create("a");
  object->AddComponent<Recorder>("a");
  // Awake and OnEnable run inside AddComponent; Start waits for the next frame, where it comes
  // even before the Input hook.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  calls.clear();
  engine->Frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "hook.Input", "a.FixedUpdate", "hook.FixedStep",
                                             "hook.PhysicsStep", "hook.PhysicsNotices", "a.Update",
                                             "hook.AfterUpdate", "a.LateUpdate", "hook.AfterLateUpdate",
                                             "hook.Render"}));

  calls.clear();
  engine->SetFocus(false);
  engine::GameObject::Destroy(object);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Unfocus"}));  // destruction waits for the frame's end
  // The object gets no Update in the frame after Destroy, yet its OnDisable and OnDestroy come
  // only after Render. No time passes, so the fixed and physics hooks are absent too.
  engine->Frame(0.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Unfocus", "hook.Input", "hook.AfterUpdate",
                                             "hook.AfterLateUpdate", "hook.Render", "a.OnDisable",
                                             "a.OnDestroy"}));
}

TEST_F(FrameOrderTest, InactiveObjectsSleepUntilActivated) {
  engine::GameObject* parent = engine::GameObject::Create("parent");
  parent->SetActive(false);
  // The child is active itself but its parent is not, so even Awake is held back until the parent
  // is switched on.
  engine::GameObject* child = engine::GameObject::Create("child", &parent->GetTransform());
  child->AddComponent<Recorder>("c");
  Frames(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  calls.clear();
  engine->Frame(0.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate"}));

  calls.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));  // no second Awake
}

TEST_F(FrameOrderTest, DisabledComponentGetsNoFrameCalls) {
  engine::GameObject* object = engine::GameObject::Create("a");
  auto& recorder = object->AddComponent<Recorder>("a");
  recorder.SetEnabled(false);
  // Drops what adding and disabling recorded. Awake has already run by now, but Start has not, so
  // Start still comes in the first frame after enabling.
  calls.clear();
  engine->Frame(0.0f);
  EXPECT_TRUE(calls.empty());
  recorder.SetEnabled(true);
  engine->Frame(0.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameOrderTest, ComponentsThatDoNothingInACallLeaveTheOthersInCreationOrder) {
  engine::GameObject* object = engine::GameObject::Create("o");
  object->AddComponent<Recorder>("a");
  auto& b = object->AddComponent<UpdateOnly>("b");
  object->AddComponent<engine::Component>();  // does nothing in any call
  object->AddComponent<Recorder>("d");
  bool added = false;
  // The flag keeps this to one new component; without it each Update would add another "e". It is
  // captured by reference, so it has to outlive the frames run below.
  b.then = [object, &added] {
    if (added) return;
    added = true;
    object->AddComponent<UpdateOnly>("e");  // joins on the next frame, after the others
  };
  calls.clear();
  engine->Frame(0.0f);
  // "b" shows up for Update alone and the plain component not at all, while "a" and "d" keep their
  // order. "e" was added during this frame's Update and is not called in it.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "d.Start", "a.Update", "b.Update", "d.Update",
                                             "a.LateUpdate", "d.LateUpdate"}));
  for (int frame = 0; frame < 2; ++frame) {
    calls.clear();
    engine->Frame(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.Update", "d.Update", "e.Update", "a.LateUpdate",
                                               "d.LateUpdate"}))
        << frame;
  }
  // Switched off and on again, a component still gets the calls it acts in.
  calls.clear();
  // "b" is off while the whole object goes off and on, and is enabled only afterwards. It must
  // still return to its place between "a" and "d", and no component gets a second Start.
  b.SetEnabled(false);
  object->SetActive(false);
  object->SetActive(true);
  b.SetEnabled(true);
  engine->Frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "d.OnDisable", "a.OnEnable", "d.OnEnable",
                                             "a.FixedUpdate", "d.FixedUpdate", "a.Update", "b.Update", "d.Update",
                                             "e.Update", "a.LateUpdate", "d.LateUpdate"}));
}

// Fixed steps run from an accumulator of scaled time.
struct FixedStepCase {
  // Also becomes part of the generated test name, so it must be unique and hold only characters
  // that GoogleTest accepts there.
  const char* name;
  float fixedStep;
  float timeScale;
  float frameDt;
  int frames;
  // The total over the whole run of frames, not the steps in one frame.
  int expectedSteps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it a failure would print the raw bytes of the case.
void PrintTo(const FixedStepCase& c, std::ostream* os) { *os << c.name; }


// WithParamInterface adds only the parameter, since EngineTest already brings the GoogleTest base
// class.
class FixedStepTest : public EngineTest, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedStepTest, RunsTheExpectedNumberOfSteps) {
  const FixedStepCase& c = GetParam();
  engine::Time::SetFixedDeltaTime(c.fixedStep);
  engine::Time::SetTimeScale(c.timeScale);
  int steps = 0;
  engine->AddHook(engine::Phase::PhysicsStep, [&] { ++steps; });
  Frames(c.frames, c.frameDt);
  EXPECT_EQ(steps, c.expectedSteps);
}

// Steps are the scaled time divided by the step length, with the remainder carried over between
// frames. At half speed ten frames of 0.02 s give 0.1 s, which is 5 steps; twelve frames of 1/60 s
// give 0.2 s, far short of a 10 s step.
INSTANTIATE_TEST_SUITE_P(
    Accumulator, FixedStepTest,
    ::testing::Values(FixedStepCase{"OnePerFrameAtEqualRates", 0.02f, 1.0f, 0.02f, 10, 10},
                      FixedStepCase{"TwoFramesPerStep", 0.02f, 1.0f, 0.01f, 10, 5},
                      FixedStepCase{"ThreeStepsInALongFrame", 0.02f, 1.0f, 0.06f, 1, 3},
                      FixedStepCase{"TimeScaleZeroRunsNone", 0.02f, 0.0f, 0.02f, 50, 0},
                      FixedStepCase{"HalfSpeedHalvesSteps", 0.02f, 0.5f, 0.02f, 10, 5},
                      FixedStepCase{"TenSecondStepHoldsPhysics", 10.0f, 1.0f, 1.0f / 60.0f, 12, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameOrderTest, StepLengthChangedAtRunTimeTakesEffectAtOnce) {
  int steps = 0;
  engine->AddHook(engine::Phase::PhysicsStep, [&] { ++steps; });
  engine::Time::SetFixedDeltaTime(10.0f);
  Frames(12, 1.0f / 60.0f);  // a 0.2 s hold
  EXPECT_EQ(steps, 0);
  engine::Time::SetFixedDeltaTime(0.02f);
  engine->Frame(0.02f);
  EXPECT_GE(steps, 1);
  // The held 0.2 s and the new 0.02 s make 0.22 s, which is 11 steps of 0.02 s at most.
  EXPECT_LE(steps, 11);  // catches up with the held time, bounded by the frame's clamp
}

TEST_F(FrameOrderTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
  engine::Time::SetTimeScale(0.0f);
  Frames(30, 0.1f);
  EXPECT_FLOAT_EQ(engine::Time::GameTime(), 0.0f);
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
  // Thirty frames of 0.1 s add up to 3 s. The tolerance allows for rounding in the sum.
  EXPECT_NEAR(engine::Time::UnscaledTime(), 3.0f, 1e-4f);
  EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.1f);
  EXPECT_EQ(engine::Time::FrameCount(), 30);
}

// A stall counts as one bounded step on both game clocks; real time keeps it all.
TEST_F(FrameOrderTest, ALongFrameIsClampedOnTheScaledAndUnscaledClocks) {
  engine::Time::SetTimeScale(0.5f);
  engine->Frame(30.0f);
  const float most = engine::Time::MaximumDeltaTime();
  EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), most);
  // The clamp comes before the scale: the 30 s frame is first cut to the maximum and then halved.
  // Scaling first would give 15 s, and the cut would then leave the full maximum.
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), most * 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::UnscaledTime(), most);
  EXPECT_FLOAT_EQ(engine::Time::GameTime(), most * 0.5f);
  EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 30.0f, 1e-4f);
}

TEST_F(FrameOrderTest, InsideAFixedStepDeltaIsTheStepLength) {
  engine::Time::SetFixedDeltaTime(0.025f);
  float seen = 0.0f;
  engine->AddHook(engine::Phase::FixedStep, [&] { seen = engine::Time::DeltaTime(); });
  engine->Frame(0.05f);
  // The 0.05 s frame holds two steps of 0.025 s. DeltaTime gives the step length while they run
  // and must be back at the frame's own length afterwards. As seen starts at 0, a hook that never
  // ran would fail here.
  EXPECT_FLOAT_EQ(seen, 0.025f);
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.05f);
}

}  // namespace
