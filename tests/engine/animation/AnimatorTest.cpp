/*
 * Plays small state machines frame by frame and checks which state they are in, what their clips
 * do to the animated objects and when clip events fire. Most tests share one rig, whose controller
 * moves, turns and scales the head of a screw and records its events in order. A test sets
 * triggers or float parameters, runs a fixed number of frames and then reads the state, the
 * transforms or the recorded calls. Tests that need another graph build a controller of their own
 * and swap it in. Since a frame is 1/64 s, a clip of 0.5 s takes 32 frames at normal speed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/log/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::Vector3Keyframe;

// 1/64 s is exact in binary, so frame counts land exactly on clip times.
constexpr float FRAME = 1.0f / 64.0f;
// The head starts here, Unscrew leaves from here and Screw In returns here. Idle has no tracks of
// its own, so the three have to agree for the head to be at rest again after a full round.
const glm::vec3 HEAD_REST{0.0f, 0.5f, 0.0f};

// Receives a float track's value on the object it animates.
class Probe : public engine::Cloneable<Probe> {
 public:
  // The track writes values from 1 down to 0, so -1 shows that no animation has touched this
  // object.
  float value = -1.0f;
};

// A screw-like machine: Idle -> "Unscrew" (0.5 s: the head rises out of the
// board, turns and grows) -> held Selected pose -> "Screw In" (0.5 s) ->
// Idle; "Unscrew PU" from anywhere, with a mid event and an end notice.
struct ScrewRig {
  std::vector<std::string> calls;  // events in the order they fired
  // Runs parallel to calls: the entry at an index is the object that was passed to the event of
  // the same index.
  std::vector<GameObject*> callers;
  // Shared by every animator the rig is attached to. Current state, triggers and parameter values
  // belong to the animator, so two of them can be in different states of this one controller.
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();

  // Builds the clips first and then the graph that connects them. Paths in the tracks are relative
  // to the object that carries the animator.
  ScrewRig() {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto unscrew = std::make_shared<AnimationClip>("Unscrew", 0.5f);
    unscrew->AddLocalPosition("Visuals/Head", {{0.0f, HEAD_REST}, {0.5f, {0.0f, 0.5f, -1.0f}}});
    unscrew->AddLocalEulerZ("Visuals/Head", {{0.0f, 0.0f}, {0.5f, 90.0f}});
    unscrew->AddLocalScale("Visuals/Head", {{0.0f, glm::vec3(1.0f)}, {0.5f, glm::vec3(2.0f)}});
    unscrew->AddFloat("Visuals", {{0.0f, 1.0f}, {0.5f, 0.0f}}, [](GameObject& target, float value) {
      // Relies on Build having put a Probe on Visuals; the pointer is used without a check.
      target.GetComponent<Probe>()->value = value;
    });
    // A clip of no length with a single key: it has nothing to play and just holds the raised
    // position for as long as the state lasts.
    auto selected = std::make_shared<AnimationClip>("Selected", 0.0f);
    selected->AddLocalPosition("Visuals/Head", {{0.0f, {0.0f, 0.5f, -1.0f}}});
    auto screwIn = std::make_shared<AnimationClip>("Screw In", 0.5f);
    screwIn->AddLocalPosition("Visuals/Head", {{0.0f, {0.0f, 0.5f, -1.0f}}, {0.5f, HEAD_REST}});
    auto unscrewPU = std::make_shared<AnimationClip>("Unscrew PU", 0.5f);
    // Added before the middle event although it fires after it, so the recorded order shows that
    // events follow clip time and not the order in which they were added.
    unscrewPU->AddEndEvent(Record("end"));
    unscrewPU->AddEvent(0.25f, Record("middle"));

    // No start state is named anywhere: animators begin in Idle, the first state added.
    controller->AddState("Idle", idle);
    // The third argument names a float parameter that scales this state's playback. It starts at
    // 1, so a state plays at normal speed until a test sets it.
    controller->AddState("Unscrew", unscrew, "Unscrew Speed Multiplier");
    controller->AddState("Selected", selected);
    controller->AddState("Screw In", screwIn, "Screw In Speed Multiplier");
    controller->AddState("Unscrew PU", unscrewPU, "Unscrew PU Speed Multiplier");
    controller->AddAnyStateTransition("Unscrew", "Unscrew");
    controller->AddAnyStateTransition("Unscrew PU", "Unscrew PU");
    controller->AddTransition("Selected", "Screw In", "Screw In");
    // An exit transition needs no trigger and is taken when the clip ends. Unscrew PU has none, so
    // it stays at its last frame until another trigger takes it away.
    controller->SetExitTransition("Unscrew", "Selected");
    controller->SetExitTransition("Screw In", "Idle");
  }

  std::function<void(GameObject&)> Record(std::string name) {
    // The name is copied but the rig is held by pointer, so the rig must stay where it is and
    // outlive any animator that can still fire these events.
    return [this, name](GameObject& object) {
      calls.push_back(name);
      callers.push_back(&object);
    };
  }

  // screw / Visuals (Probe) / Head
  Animator& Build(GameObject& screw) {
    GameObject* visuals = GameObject::Create("Visuals", &screw.GetTransform());
    visuals->AddComponent<Probe>();
    GameObject* head = GameObject::Create("Head", &visuals->GetTransform());
    head->GetTransform().SetLocalPosition(HEAD_REST);
    Animator& result = screw.AddComponent<Animator>();
    // Comes after the hierarchy is complete, because setting the controller looks up the clips'
    // paths and logs those it can't find.
    result.SetController(controller);
    return result;
  }
};

engine::Transform& HeadOf(GameObject& screw) {
  // Only for screws made by Build: a missing child would be a null pointer here.
  return *screw.GetTransform().Find("Visuals")->Find("Head");
}

class AnimatorTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The engine has to be running before an object is created, and the rig is attached afresh for
    // each test.
    EngineTest::SetUp();
    screw = GameObject::Create("Screw");
    animatorPointer = &rig.Build(*screw);
  }

  ScrewRig rig;
  GameObject* screw = nullptr;
  Animator* animatorPointer = nullptr;
  Animator& animator() { return *animatorPointer; }
};

TEST_F(AnimatorTest, TriggerPlaysItsClipScaledBySpeedAndEndsInTheExitState) {
  struct Case {
    float speed, multiplier;
    int framesToEnd;
  };
  // The frames to the end are 32 divided by speed times multiplier: with 2 and 2 the clip runs
  // four times as fast and takes 8.
  for (const Case c : {Case{1, 1, 32}, Case{1, 2, 16}, Case{1, 0.5f, 64}, Case{2, 1, 16}, Case{2, 2, 8}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " multiplier " << c.multiplier);
    // The previous round ended in Selected with its own multiplier. Rebinding goes back to Idle
    // and to the default parameters, which is why the multiplier is set after it.
    animator().Rebind();
    animator().speed = c.speed;
    Frames(3, FRAME);
    EXPECT_TRUE(animator().IsInState("Idle"));

    animator().SetFloat("Unscrew Speed Multiplier", c.multiplier);
    animator().SetTrigger(engine::StringToHash("Unscrew"));
    // Stops one frame short of the end, so a clip that finishes early is caught as well as one
    // that finishes late. For 32 frames the normalized time is then 31/32.
    Frames(c.framesToEnd - 1, FRAME);
    EXPECT_TRUE(animator().IsInState("Unscrew"));
    EXPECT_FALSE(animator().IsTriggerSet("Unscrew"));  // consumed by its transition
    EXPECT_FLOAT_EQ(animator().NormalizedTime(), 1.0f - 1.0f / static_cast<float>(c.framesToEnd));

    // The clip's end and the exit to Selected fall in the same frame, and the head is already at
    // its raised position.
    Frames(1, FRAME);
    EXPECT_TRUE(animator().IsInState("Selected"));
    EXPECT_FLOAT_EQ(HeadOf(*screw).LocalPosition().z, -1.0f);
    Frames(10, FRAME);
    EXPECT_TRUE(animator().IsInState("Selected"));  // held until "Screw In"
  }
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionListensAndResetClearsIt) {
  // "Screw In" only leaves Selected: set in Idle it stays set...
  animator().SetTrigger("Screw In");
  Frames(5, FRAME);
  EXPECT_TRUE(animator().IsInState("Idle"));
  EXPECT_TRUE(animator().IsTriggerSet("Screw In"));

  // ...and fires on the first frame in Selected, then Screw In exits to Idle.
  animator().SetTrigger("Unscrew");
  // Exactly the length of Unscrew, so this ends on the frame that enters Selected, and the waiting
  // trigger has not been used yet.
  Frames(32, FRAME);
  EXPECT_TRUE(animator().IsInState("Selected"));
  Frames(1, FRAME);
  EXPECT_TRUE(animator().IsInState("Screw In"));
  EXPECT_FALSE(animator().IsTriggerSet("Screw In"));
  Frames(30, FRAME);  // a transition's first frame already plays 1/64 s of the clip
  EXPECT_TRUE(animator().IsInState("Screw In"));
  // The 32nd frame of Screw In, counting the one that entered it and the 30 above.
  Frames(1, FRAME);
  EXPECT_TRUE(animator().IsInState("Idle"));
  EXPECT_EQ(HeadOf(*screw).LocalPosition(), HEAD_REST);

  animator().SetTrigger("Screw In");
  animator().ResetTrigger("Screw In");
  animator().SetTrigger("Unscrew");
  // Unscrew takes 32 of these, which leaves 8 in Selected. A trigger that was still set would have
  // started Screw In on the first of them.
  Frames(40, FRAME);
  EXPECT_TRUE(animator().IsInState("Selected"));
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPlayEvenWhenAFrameStepsOverTheClip) {
  // Long frames would otherwise be cut to the usual limit, and the 2 s step below would never
  // reach the animator whole.
  engine::Time::SetMaximumDeltaTime(5.0f);
  // The clip lasts 0.5 s with its event at 0.25 s. A step of 0.25 lands right on both times, 0.3
  // passes over each of them in a frame of its own, and 2.0 passes over both in a single frame.
  for (const float step : {FRAME, 0.25f, 0.3f, 2.0f}) {
    SCOPED_TRACE(testing::Message() << "frame step " << step);
    rig.calls.clear();
    animator().Rebind();
    animator().SetFloat("Unscrew PU Speed Multiplier", 1.0f);
    animator().SetTrigger("Unscrew PU");
    // Covers at least a second in every case, twice the clip's length: 66 frames of 1/64 s, 6 of
    // 0.25 s, 5 of 0.3 s or 2 of 2 s. An event that wrongly repeated after the end would show up.
    Frames(static_cast<int>(1.0f / step) + 2, step);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"middle", "end"}));
    EXPECT_EQ(rig.callers.back(), screw);
    EXPECT_FLOAT_EQ(animator().NormalizedTime(), 1.0f);
  }
  // Playing again is a new play: the events fire once more.
  animator().SetTrigger("Unscrew PU");
  // The state is still Unscrew PU, so the any-state transition leads back into the state it comes
  // from and restarts the clip.
  Frames(40, FRAME);
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"middle", "end", "middle", "end"}));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsOncePerLoopAndAtMostOncePerFrame) {
  auto loop = std::make_shared<AnimationClip>("Spin", 0.5f, true);
  int starts = 0, halves = 0;
  loop->AddEvent(0.0f, [&](GameObject&) { ++starts; });
  loop->AddEvent(0.25f, [&](GameObject&) { ++halves; });
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Spin", loop);
  // Replaces the rig's controller; the animator starts over in the new one's only state.
  animator().SetController(controller);

  Frames(64, FRAME);  // 1 s: two whole loops, the third just begun
  // The start event fires at 0, 0.5 and 1 s, the other at 0.25 and 0.75 s.
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(halves, 2);
  // For a looping clip the whole loops are counted in, so this doesn't wrap back to 0.
  EXPECT_FLOAT_EQ(animator().NormalizedTime(), 2.0f);

  engine::Time::SetMaximumDeltaTime(5.0f);
  // Each event is due four times in this frame but is fired once, so the counts go from 3 to 4 and
  // from 2 to 3.
  Frames(1, 2.0f);  // four loops in one frame
  EXPECT_EQ(starts, 4);
  EXPECT_EQ(halves, 3);
}

TEST_F(AnimatorTest, TracksSampleTheirKeysAtTheStateTime) {
  engine::Transform& head = HeadOf(*screw);
  Probe& probe = *screw->GetTransform().Find("Visuals")->GetGameObject().GetComponent<Probe>();
  animator().SetTrigger("Unscrew");
  struct Sample {
    int frames;  // total frames since the trigger
    float z, degrees, scale, alpha;
  };
  int done = 0;
  // 8 frames are 0.125 s, a quarter of the clip, so each track is a quarter of the way between its
  // keys: z from 0 to -1 gives -0.25, the angle from 0 to 90 gives 22.5, the scale from 1 to 2
  // gives 1.25 and the float from 1 to 0 gives 0.75.
  for (const Sample s : {Sample{8, -0.25f, 22.5f, 1.25f, 0.75f}, Sample{16, -0.5f, 45.0f, 1.5f, 0.5f},
                         Sample{24, -0.75f, 67.5f, 1.75f, 0.25f}}) {
    // The samples give totals, so only the frames since the previous one are run.
    Frames(s.frames - done, FRAME);
    done = s.frames;
    SCOPED_TRACE(testing::Message() << "t = " << static_cast<float>(done) * FRAME);
    EXPECT_FLOAT_EQ(head.LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(head.LocalPosition().y, 0.5f);
    EXPECT_NEAR(head.LocalPosition().z, s.z, 1e-6);
    EXPECT_NEAR(head.LocalEulerAngles().z, s.degrees, 1e-3);
    EXPECT_NEAR(head.LocalScale().x, s.scale, 1e-6);
    EXPECT_NEAR(head.LocalScale().z, s.scale, 1e-6);
    EXPECT_NEAR(probe.value, s.alpha, 1e-6);
  }
}

TEST_F(AnimatorTest, RebindRestoresTheStartPoseAndParameters) {
  Frames(1, FRAME);
  engine::Transform& head = HeadOf(*screw);
  animator().SetFloat("Screw In Speed Multiplier", 3.0f);
  animator().SetTrigger("Unscrew");
  Frames(40, FRAME);
  ASSERT_TRUE(animator().IsInState("Selected"));
  // Leaves in the middle of another state. By now Unscrew has moved, turned and scaled the head,
  // so rebinding has all three to put back.
  animator().SetTrigger("Unscrew PU");
  Frames(10, FRAME);
  animator().SetTrigger("Screw In");  // left waiting: no transition from Unscrew PU

  // As a pool does: deactivate, reuse, rebind.
  screw->SetActive(false);
  screw->SetActive(true);
  animator().Rebind();
  // Checked without running a frame: Rebind itself writes the pose back, so a reused object is not
  // seen in its old one.
  EXPECT_TRUE(animator().IsInState("Idle"));
  EXPECT_EQ(head.LocalPosition(), HEAD_REST);
  EXPECT_NEAR(head.LocalEulerAngles().z, 0.0f, 1e-4);
  EXPECT_EQ(head.LocalScale(), glm::vec3(1.0f));
  EXPECT_FALSE(animator().IsTriggerSet("Screw In"));
  EXPECT_FLOAT_EQ(animator().GetFloat("Screw In Speed Multiplier"), 1.0f);

  animator().SetTrigger("Unscrew");
  // Half of the 32 frames gives half of the way, which also shows that no old speed or progress is
  // left.
  Frames(16, FRAME);
  EXPECT_NEAR(head.LocalPosition().z, -0.5f, 1e-6);
}

TEST_F(AnimatorTest, InstantiatedCopiesAnimateOnlyTheirOwnHierarchy) {
  engine::Prefab prefab("Screw");
  Animator& original = rig.Build(prefab.Root());
  // Set on the template before it is copied, so the copies can show that they take the value with
  // them.
  original.SetFloat("Unscrew Speed Multiplier", 2.0f);

  GameObject* a = GameObject::Instantiate(prefab.Root());
  GameObject* b = GameObject::Instantiate(prefab.Root());
  Animator& animatorA = *a->GetComponent<Animator>();
  Animator& animatorB = *b->GetComponent<Animator>();
  EXPECT_FLOAT_EQ(animatorB.GetFloat("Unscrew Speed Multiplier"), 2.0f);  // settings carried over

  // The copies get different triggers. Unscrew PU has no tracks, so any movement of the second
  // head or change of its probe could only come from the first copy's animation.
  animatorA.SetTrigger("Unscrew");
  animatorB.SetTrigger("Unscrew PU");
  Frames(8, FRAME);  // 0.125 s at multiplier 2: halfway
  EXPECT_TRUE(animatorA.IsInState("Unscrew"));
  EXPECT_NEAR(HeadOf(*a).LocalPosition().z, -0.5f, 1e-6);
  EXPECT_NEAR(a->GetTransform().Find("Visuals")->GetGameObject().GetComponent<Probe>()->value, 0.5f, 1e-6);
  EXPECT_TRUE(animatorB.IsInState("Unscrew PU"));
  EXPECT_EQ(HeadOf(*b).LocalPosition(), HEAD_REST);
  EXPECT_EQ(b->GetTransform().Find("Visuals")->GetGameObject().GetComponent<Probe>()->value, -1.0f);
  EXPECT_EQ(HeadOf(prefab.Root()).LocalPosition(), HEAD_REST);  // the template is never animated

  Frames(32, FRAME);
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"middle", "end"}));
  // The clip and its callback are shared by the copies, yet the event is passed the object whose
  // animator played it.
  EXPECT_EQ(rig.callers.back(), b);
}

TEST_F(AnimatorTest, EndNoticeMayDeactivateTheObject) {
  auto controller = std::make_shared<AnimatorController>();
  auto vanish = std::make_shared<AnimationClip>("Vanish", 0.25f);
  vanish->AddLocalScale("Visuals/Head", {{0.0f, glm::vec3(1.0f)}, {0.25f, glm::vec3(0.0f)}});
  // Runs in the middle of the animator's own update, so the animator must cope with its object
  // going inactive under it.
  vanish->AddEndEvent([](GameObject& object) { object.SetActive(false); });
  controller->AddState("Idle", std::make_shared<AnimationClip>("Idle", 0.0f));
  controller->AddState("Vanish", vanish);
  controller->AddAnyStateTransition("Go", "Vanish");
  animator().SetController(controller);

  animator().SetTrigger("Go");
  // The clip needs 16 of these frames. The last pose is written before the end notice, so the head
  // has scale 0 even though the object is then switched off.
  Frames(20, FRAME);
  EXPECT_FALSE(screw->ActiveSelf());
  EXPECT_EQ(HeadOf(*screw).LocalScale(), glm::vec3(0.0f));

  screw->SetActive(true);
  animator().Rebind();
  // Without this the reused object would come back with its head still shrunk to nothing.
  EXPECT_EQ(HeadOf(*screw).LocalScale(), glm::vec3(1.0f));
  animator().SetTrigger("Go");
  Frames(20, FRAME);
  EXPECT_FALSE(screw->ActiveSelf());
}

TEST_F(AnimatorTest, LayerWeightsStartWithTheControllerAndStayWithinZeroAndOne) {
  engine::LogCapture log;
  // A copy, so that the rig's own controller does not gain the layer.
  auto layered = std::make_shared<AnimatorController>(*rig.controller);
  const int glow = layered->AddLayer("Glow");
  EXPECT_EQ(layered->AddLayer("Glow"), -1);
  EXPECT_TRUE(log.Contains("[Animator]: Layer Glow already exists."));
  animator().SetController(layered);
  EXPECT_EQ(animator().GetLayerIndex(AnimatorController::BASE_LAYER), 0);
  EXPECT_EQ(animator().GetLayerIndex("Glow"), glow);
  EXPECT_EQ(animator().GetLayerIndex("Shadow"), -1);
  // The base layer starts at full weight, an added one at 0 until it is raised.
  EXPECT_FLOAT_EQ(animator().GetLayerWeight(0), 1.0f);
  EXPECT_FLOAT_EQ(animator().GetLayerWeight(glow), 0.0f);
  animator().SetLayerWeight(glow, 1.5f);
  EXPECT_FLOAT_EQ(animator().GetLayerWeight(glow), 1.0f);
  // An unknown index changes nothing and reads as 0. The write and the read each log a line, hence
  // the count of 2 below.
  animator().SetLayerWeight(7, 0.5f);
  EXPECT_FLOAT_EQ(animator().GetLayerWeight(7), 0.0f);
  EXPECT_EQ(log.Count("[Animator]: Layer 7 does not exist."), 2);
  animator().SetController(layered);  // weights start over
  EXPECT_FLOAT_EQ(animator().GetLayerWeight(glow), 0.0f);
}

TEST_F(AnimatorTest, MisuseIsLoggedAndIgnored) {
  engine::LogCapture log;
  animator().SetTrigger("Unscrw");
  animator().SetFloat("Unscrew", 2.0f);  // a trigger, not a float
  animator().Play("Nowhere");
  // An unknown parameter reads as 0 and logs, so a misspelt name does not stop the game.
  EXPECT_FLOAT_EQ(animator().GetFloat("Missing"), 0.0f);
  EXPECT_TRUE(log.Contains("[Animator]: Trigger Unscrw does not exist."));
  EXPECT_TRUE(log.Contains("[Animator]: Float parameter Unscrew does not exist."));
  EXPECT_TRUE(log.Contains("[Animator]: State Nowhere does not exist."));
  EXPECT_TRUE(log.Contains("[Animator]: Float parameter Missing does not exist."));

  auto broken = std::make_shared<AnimationClip>("Broken", 1.0f);
  broken->AddLocalPosition("Visuals/Tail", {{0.0f, glm::vec3(1.0f)}});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Broken", broken);
  controller->AddAnyStateTransition("Go", "Elsewhere");
  animator().SetController(controller);
  EXPECT_TRUE(log.Contains("[Animator]: State Elsewhere does not exist."));
  EXPECT_TRUE(log.Contains("[Animator]: Clip Broken animates Visuals/Tail, which Screw does not have."));
  // The bad track and the bad transition are left out, and the state with the broken clip still
  // plays.
  Frames(3, FRAME);
  EXPECT_TRUE(animator().IsInState("Broken"));
}

}  // namespace
