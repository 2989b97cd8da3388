/*
 * Covers the cases that move, turn and scale a transform, then the bounce helper and the looping
 * tween components built on the same idea. Each test starts a case, steps frames of a chosen
 * length and compares the transform with values worked out by hand. Many tests change or destroy
 * something midway, to pin down what is read once at the call and what is read again on each
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "core/tween/RotateTweenBehavior.h"
#include "core/tween/ScaleTweenBehavior.h"
#include "core/tween/SimpleBounce.h"
#include "core/tween/TransformTweenCases.h"
#include "TweenFixture.h"

namespace tween_tests {
namespace {

using namespace Brakmor;

// Compares each component on its own, so a failure shows which axis is off. Results that went
// through sines or rotations need a wider tolerance than the default.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweenTest : public TweenTest {
 protected:
  void SetUp() override {
    TweenTest::SetUp();
    object = engine::GameObject::Create("Plank");
  }
  engine::Transform& T() { return object->GetTransform(); }
  engine::GameObject* object = nullptr;
};

// The frame that ends the delay does not pass its spare 0.05 s on. The next one is a quarter of
// the case: 1 + 2 * 0.25 = 1.5, where a start read after the delay would give 8.25.
TEST_F(TransformTweenTest, ScaleWithDelayStartsFromTheScaleAtTheCall) {
  T().SetLocalScale(glm::vec3(1.0f));
  DOScale(T(), 3.0f, 1.0f, 0.2f);
  T().SetLocalScale(glm::vec3(10.0f));  // changed during the delay: overwritten
  Frames(1, 0.25f);                     // delay only
  ExpectVec(T().LocalScale(), glm::vec3(10.0f));
  Frames(1, 0.25f);
  ExpectVec(T().LocalScale(), glm::vec3(1.5f));
}

TEST_F(TransformTweenTest, OvershootingEasingPassesTheResultAndCompletionLandsOnIt) {
  TweenCaseRef tween = DOLocalMove(T(), {1, 0, 0}, 1.0f)->SetEasing(Ease::Type::BackOut);
  float furthest = 0.0f;
  for (int i = 0; i < 4; ++i) {
    Frames(1, 0.25f);
    furthest = std::max(furthest, T().LocalPosition().x);
  }
  // BackOut is near 1.16 at three quarters of the time, so a margin of 0.1 proves that the
  // overshoot reaches the transform.
  EXPECT_GT(furthest, 1.1f);
  EXPECT_TRUE(tween->IsCompleted());
  ExpectVec(T().LocalPosition(), {1, 0, 0});
}

TEST_F(TransformTweenTest, DestroyedTargetIsKilledWithoutCallbacks) {
  int completions = 0;
  TweenCaseRef tween = DOMove(T(), {5, 5, 0}, 0.3f)->OnComplete([&] { ++completions; });
  Frames(1, 0.1f);
  engine::GameObject::Destroy(object);
  Frames(5, 0.1f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tween->IsActive());
  // A case that has ended reports -1 as its active ID.
  EXPECT_EQ(tween->ActiveID(), -1);
}

// Two cases run on one transform at once, so each may write only its own axis or it would undo the
// other's work.
TEST_F(TransformTweenTest, AxisHelpersLeaveTheOtherCoordinates) {
  T().SetPosition({1, 2, 3});
  T().SetLocalScale({1, 2, 3});
  DOMoveY(T(), 4.0f, 0.2f);
  DOScaleZ(T(), 5.0f, 0.2f);
  Frames(1, 0.1f);
  ExpectVec(T().Position(), {1, 3, 3});
  Frames(1, 0.1f);
  ExpectVec(T().Position(), {1, 4, 3});
  ExpectVec(T().LocalScale(), {1, 2, 5});
  // The second number of the pair goes to z, not y: y keeps the 4 from the earlier move.
  DOMoveXZ(T(), {7, 9}, 0.1f);
  Frames(1, 0.1f);
  ExpectVec(T().Position(), {7, 4, 9});
}

// With the parent at x = 10, local 2 is world 12, and world 0 is local -10.
TEST_F(TransformTweenTest, LocalMoveUnderAParentAndWorldMove) {
  engine::GameObject* parent = engine::GameObject::Create("Board");
  parent->GetTransform().SetPosition({10, 0, 0});
  T().SetParent(&parent->GetTransform(), false);
  DOLocalMove(T(), {2, 0, 0}, 0.1f);
  Frames(1, 0.1f);
  ExpectVec(T().Position(), {12, 0, 0});
  DOMove(T(), {0, 0, 0}, 0.1f);
  Frames(1, 0.1f);
  ExpectVec(T().LocalPosition(), {-10, 0, 0});
}

TEST_F(TransformTweenTest, RotateByEulerAnglesAndByRotation) {
  DORotate(T(), glm::vec3(0, 0, 90), 1.0f);
  Frames(1, 0.25f);
  EXPECT_NEAR(T().EulerAngles().z, 22.5f, 1e-3f);
  Frames(3, 0.25f);
  EXPECT_NEAR(T().EulerAngles().z, 90.0f, 1e-3f);
  // The target is the identity rotation, so half way back from 90 degrees is 45.
  DOLocalRotate(T(), glm::quat(glm::radians(glm::vec3(0, 0, 0))), 0.2f);
  Frames(1, 0.1f);
  EXPECT_NEAR(T().EulerAngles().z, 45.0f, 1e-3f);
}

// The start stays fixed at the call while the destination is read on each frame. At half time that
// gives 8 * 0.5 = 4, a jump from 1 rather than a smooth step.
TEST_F(TransformTweenTest, MoveTowardsAnObjectFollowsItWhileItMoves) {
  engine::GameObject* destination = engine::GameObject::Create("Hole");
  destination->GetTransform().SetPosition({4, 0, 0});
  DOMove(T(), destination->GetTransform(), 1.0f);
  Frames(1, 0.25f);
  ExpectVec(T().Position(), {1, 0, 0});
  destination->GetTransform().SetPosition({8, 0, 0});
  Frames(1, 0.25f);
  ExpectVec(T().Position(), {4, 0, 0});
  Frames(2, 0.25f);
  ExpectVec(T().Position(), {8, 0, 0});
}

// Curved moves and turns: each row starts from a fresh object at the origin,
// runs 0.2 s at 0.1 s frames and reads a vector (a position, or the axis
// that should end up facing the point) half way and at the end.
TEST_F(TransformTweenTest, BezierMovesAndLookAtsFollowTheirGeometry) {
  // Each component of a unit axis turned by 45 degrees, which is half way through the quarter
  // turns below.
  const float s = std::sqrt(0.5f);
  const glm::vec3 forward(0, 0, 1), right(1, 0, 0);
  auto position = [this] { return T().Position(); };
  // Returns a reader that turns the given local axis by the current rotation. The axis is copied,
  // as the reader outlives this call.
  auto facing = [this](glm::vec3 axis) { return [this, axis] { return T().Rotation() * axis; }; };
  struct Row {
    std::string name;
    glm::vec3 startEuler;
    std::function<TweenCaseRef()> start;
    std::function<glm::vec3()> read;
    glm::vec3 half;
    glm::vec3 end;
  };
  // The half values are the curves at t = 0.5. The quadratic gives 0.5 * (0, 2) + 0.25 * (2, 0) =
  // (0.5, 1), and the arc of height 2 reaches only 1, because the height lifts the control point
  // and not the path. From 170 to -170 degrees the short way passes 180, so half way faces (-1, 0,
  // 0); the long way would face (1, 0, 0). The turn about up ignores the point's height of 5.
  const std::vector<Row> rows = {
      {"quadratic", {}, [&] { return DOBezierMove(T(), glm::vec3(0, 2, 0), glm::vec3(2, 0, 0), 0.2f); }, position,
       {0.5f, 1.0f, 0.0f}, {2, 0, 0}},
      {"cubic", {}, [&] { return DOBezierMove(T(), glm::vec3(0, 3, 0), glm::vec3(3, 3, 0), glm::vec3(3, 0, 0), 0.2f); },
       position, {1.5f, 2.25f, 0.0f}, {3, 0, 0}},
      {"arc", {}, [&] { return DOBezierMove(T(), glm::vec3(4, 0, 0), 2.0f, 0.2f); }, position, {2, 1, 0}, {4, 0, 0}},
      {"look at", {}, [&] { return DOLookAt(T(), glm::vec3(5, 0, 0), 0.2f); }, facing(forward), {s, 0, s}, {1, 0, 0}},
      {"look at straight up keeps a sound rotation", {}, [&] { return DOLookAt(T(), glm::vec3(0, 3, 0), 0.2f); },
       facing(forward), {0, s, s}, {0, 1, 0}},
      {"2D about forward turns the right axis", {}, [&] { return DOLookAt2D(T(), glm::vec3(0, 2, 0), LookAtType::Forward, 0.2f); },
       facing(right), {s, s, 0}, {0, 1, 0}},
      {"2D about forward goes the short way", {0, 0, 170},
       [&] { return DOLookAt2D(T(), glm::vec3(std::cos(glm::radians(-170.0f)), std::sin(glm::radians(-170.0f)), 0),
                               LookAtType::Forward, 0.2f); },
       facing(right), {-1, 0, 0}, {std::cos(glm::radians(190.0f)), std::sin(glm::radians(190.0f)), 0}},
      {"2D about up stays in the ground plane", {}, [&] { return DOLookAt2D(T(), glm::vec3(3, 5, 0), LookAtType::Up, 0.2f); },
       facing(forward), {s, 0, s}, {1, 0, 0}},
      {"2D about right stays upright", {}, [&] { return DOLookAt2D(T(), glm::vec3(0, -2, 0), LookAtType::Right, 0.2f); },
       facing(forward), {0, -s, s}, {0, -1, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one object, so both position and rotation are put back; the look-at rows
    // would otherwise start from the turn left by the row before.
    T().SetPosition(glm::vec3(0.0f));
    T().SetEulerAngles(row.startEuler);
    int completions = 0;
    row.start()->OnComplete([&] { ++completions; });
    Frames(1, 0.1f);
    ExpectVec(row.read(), row.half, 1e-4f);
    Frames(1, 0.1f);
    ExpectVec(row.read(), row.end, 1e-4f);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TransformTweenTest, BezierFollowArcsTowardsAMovingObjectAndStopsWithIt) {
  engine::GameObject* leader = engine::GameObject::Create("Coin counter");
  leader->GetTransform().SetPosition({4, 0, 0});
  TweenCaseRef follow = DOBezierFollow(T(), leader->GetTransform(), 2.0f, 0.2f);
  Frames(1, 0.1f);
  ExpectVec(T().Position(), {2, 1, 0});
  // The arc is bent towards the new place while running, so the last frame lands there and not at
  // the old end.
  leader->GetTransform().SetPosition({0, 4, 0});
  Frames(1, 0.1f);
  ExpectVec(T().Position(), {0, 4, 0});

  int completions = 0;
  follow = DOBezierFollow(T(), leader->GetTransform(), 1.0f, 0.2f)->OnComplete([&] { ++completions; });
  // Here the followed object goes, not the moved one, and that too ends the case without a
  // callback.
  engine::GameObject::Destroy(leader);
  Frames(3, 0.1f);
  EXPECT_FALSE(follow->IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TransformTweenTest, PushScaleRunsBothHalvesAndAZeroFirstHalfJumpsToTheSecond) {
  T().SetLocalScale(glm::vec3(1.0f));
  DOPushScale(T(), 2.0f, 0.5f, 0.2f, 0.2f);
  Frames(1, 0.1f);
  ExpectVec(T().LocalScale(), glm::vec3(1.5f));
  Frames(2, 0.1f);
  ExpectVec(T().LocalScale(), glm::vec3(1.25f));  // halfway from 2 to 0.5
  Frames(1, 0.1f);
  ExpectVec(T().LocalScale(), glm::vec3(0.5f));

  engine::GameObject* other = engine::GameObject::Create("Other");
  // A first half of zero length leaves nothing to divide time by: the scale counts as 3 at once,
  // and the first 0.1 s already belongs to the second half.
  DOPushScale(other->GetTransform(), 3.0f, 1.0f, 0.0f, 0.4f);
  Frames(1, 0.1f);
  ExpectVec(other->GetTransform().LocalScale(), glm::vec3(2.5f));  // from 3 towards 1, a quarter done
}

// The 0.4 s cover the way up and the way down together, 0.2 s each.
TEST_F(TransformTweenTest, PingPongScaleGoesUpThenDownAndEndsAtTheMinimum) {
  TweenCaseRef tween = DOPingPongScale(T(), 1.0f, 2.0f, 0.4f);
  EXPECT_EQ(tween->GetUpdateMethod(), UpdateMethod::Update);
  Frames(1, 0.1f);
  ExpectVec(T().LocalScale(), glm::vec3(1.5f));
  Frames(1, 0.1f);
  ExpectVec(T().LocalScale(), glm::vec3(2.0f));
  Frames(1, 0.1f);
  ExpectVec(T().LocalScale(), glm::vec3(1.5f));
  Frames(1, 0.1f);
  ExpectVec(T().LocalScale(), glm::vec3(1.0f));
  EXPECT_FALSE(tween->IsActive());
}

// At time scale 0.5 a frame of 0.2 s counts as 0.1 s, which turns 9 degrees; the unscaled interval
// would give 18.
TEST_F(TransformTweenTest, RotateConstantUsesTheScaledFrameInterval) {
  DORotateConstant(T(), {0, 0, 90}, 1.0f, 0.0f, true);
  engine::Time::SetTimeScale(0.5f);
  Frames(1, 0.2f);
  EXPECT_NEAR(T().EulerAngles().z, 9.0f, 1e-3f);
}

// Only a bound is checked while the shake runs, and it applies to the length of the offset, not to
// each axis. The fourth frame ends the case and must restore the start.
TEST_F(TransformTweenTest, ShakeStaysWithinMagnitudeAndReturnsToTheStart) {
  T().SetPosition({1, 1, 1});
  DOShake(T(), 0.5f, 0.4f);
  for (int i = 0; i < 3; ++i) {
    Frames(1, 0.1f);
    EXPECT_LE(glm::length(T().Position() - glm::vec3(1, 1, 1)), 0.5f + 1e-5f);
  }
  Frames(1, 0.1f);
  ExpectVec(T().Position(), {1, 1, 1});
}

// One step is 20 * 0.25 = 5. That leaves 5 to go, more than the distance of 1, so the case goes
// on; the second step arrives and completes on the same frame.
TEST_F(TransformTweenTest, FollowMovesAtSpeedAndCompletesWithinTheDistance) {
  engine::GameObject* leader = engine::GameObject::Create("Leader");
  leader->GetTransform().SetPosition({10, 0, 0});
  int completions = 0;
  DoFollow(T(), leader->GetTransform(), 20.0f, 1.0f)->OnComplete([&] { ++completions; });
  Frames(1, 0.25f);
  ExpectVec(T().Position(), {5, 0, 0});
  EXPECT_EQ(completions, 0);
  Frames(1, 0.25f);
  ExpectVec(T().Position(), {10, 0, 0});
  EXPECT_EQ(completions, 1);
}

TEST_F(TransformTweenTest, BounceFollowsTheCurvesAndRestarts) {
  SimpleBounce bounce;
  bounce.bounceDuration = 0.4f;
  bounce.bounceScaleX = AnimationCurve::Linear(0, 1, 1, 2);
  bounce.bounceScaleY = AnimationCurve::Linear(0, 1, 1, 3);
  bounce.bounceScaleZ = AnimationCurve::Linear(0, 1, 1, 1);
  bounce.Init(T());
  int completions = 0;
  bounce.Bounce([&] { ++completions; });
  Frames(1, 0.2f);
  ExpectVec(T().LocalScale(), {1.5f, 2.0f, 1.0f});
  TweenCaseRef first = bounce.Case();
  // Bouncing again kills the running case without its callback, which is why the count ends at 1
  // and not 2.
  bounce.Bounce([&] { ++completions; });
  EXPECT_FALSE(first->IsActive());
  Frames(2, 0.2f);
  ExpectVec(T().LocalScale(), {2.0f, 3.0f, 1.0f});
  EXPECT_EQ(completions, 1);
  bounce.Bounce();
  bounce.Clear();
  EXPECT_FALSE(bounce.Case()->IsActive());
}

TEST_F(TransformTweenTest, YoyoLoopForeverAlternatesUntilDisabled) {
  auto& behavior = object->AddComponent<ScaleTweenBehavior>();  // created at scale 1
  // The component starts enabled, and enabling is what launches the loop, so it is switched off
  // while the fields are set.
  behavior.SetEnabled(false);
  behavior.duration = 0.2f;
  // Zero means no limit, not zero loops.
  behavior.loopAmount = 0;
  behavior.loopType = LoopType::Yoyo;
  behavior.target = glm::vec3(2.0f);
  behavior.SetEnabled(true);
  std::vector<float> ends;
  for (int i = 0; i < 6; ++i) {
    Frames(1, 0.1f);
    if (i % 2 == 1) ends.push_back(T().LocalScale().x);
  }
  // Each loop's completion lands on its end; the next loop starts from
  // there on the following frame.
  EXPECT_NEAR(ends[0], 2.0f, 1e-5f);
  EXPECT_NEAR(ends[1], 1.0f, 1e-5f);
  // Three loops of two frames fit in the six frames, so a count of 4 takes in the loop already
  // under way.
  EXPECT_GE(behavior.LoopCounter(), 4);
  TweenCaseRef running = behavior.Case();
  behavior.SetEnabled(false);
  EXPECT_FALSE(running->IsActive());
  const glm::vec3 frozen = T().LocalScale();
  Frames(3, 0.1f);
  ExpectVec(T().LocalScale(), frozen);
}

// Each loop adds 30 degrees to where the last one ended, so three make 90. The counter and the
// inactive case show that no fourth is started.
TEST_F(TransformTweenTest, IncrementLoopsStepFurtherAndStopAtTheLoopAmount) {
  auto& behavior = object->AddComponent<RotateTweenBehavior>();
  behavior.SetEnabled(false);
  behavior.duration = 0.1f;
  behavior.loopAmount = 3;
  behavior.loopType = LoopType::Increment;
  behavior.target = glm::vec3(0, 0, 30);
  behavior.delay = 0.1f;
  behavior.SetEnabled(true);
  Frames(1, 0.1f);  // first loop's delay
  EXPECT_NEAR(T().EulerAngles().z, 0.0f, 1e-3f);
  Frames(1, 0.1f);
  Frames(5, 0.1f);
  EXPECT_NEAR(T().EulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(behavior.LoopCounter(), 3);
  EXPECT_FALSE(behavior.Case()->IsActive());
}

TEST_F(TransformTweenTest, FromPlaysTowardsTheRecordedValue) {
  T().SetLocalScale(glm::vec3(1.0f));
  auto& behavior = object->AddComponent<ScaleTweenBehavior>();
  behavior.SetEnabled(false);
  behavior.duration = 0.2f;
  behavior.type = TweenBehaviorType::From;
  behavior.target = glm::vec3(3.0f);
  behavior.SetEnabled(true);
  // Enabling jumps to the target at once, before any frame, and then plays back to the scale of 1
  // that the object had.
  ExpectVec(T().LocalScale(), glm::vec3(3.0f));
  Frames(1, 0.1f);
  ExpectVec(T().LocalScale(), glm::vec3(2.0f));
  Frames(1, 0.1f);
  ExpectVec(T().LocalScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace tween_tests
