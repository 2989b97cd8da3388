/*
 * Checks how rigid bodies and game object transforms drive each other: gravity moves the object
 * through its body, and a moved transform moves the body. Tests build boxes with the helpers from
 * PhysicsTestScene.h, advance a number of frames, and compare positions with free-fall figures.
 * Physics runs in fixed steps that do not line up with frames, so most checks leave a margin and
 * those on bodies at rest are exact. Further tests take bodies out of the simulation in several
 * ways, swing one on a hinge, and repeat a run to compare results bit for bit.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "PhysicsTestScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::BodyType;
using engine::Rigidbody2D;
using physics_test::At;
using physics_test::Box;

class BodyTest : public testing_support::EngineTest {};

TEST_F(BodyTest, DynamicBoxFallsAndKinematicBoxStays) {
  engine::GameObject& falling = Box("falling", {0, 0}, {1, 1}, BodyType::Dynamic);
  engine::GameObject& held = Box("held", {3, 0}, {1, 1}, BodyType::Kinematic);
  Frames(60);  // one second
  // Free fall: y = -g t² / 2 = -4.9 after one second (Box2D's integrator lands close).
  EXPECT_NEAR(At(falling).y, -4.9f, 0.2f);
  EXPECT_FLOAT_EQ(At(falling).x, 0.0f);
  EXPECT_EQ(At(held), glm::vec2(3, 0));
}

TEST_F(BodyTest, MassComesFromColliderDensity) {
  engine::GameObject& box = Box("box", {0, 0}, {2, 1}, BodyType::Dynamic);
  box.GetComponent<engine::BoxCollider2D>()->SetDensity(3.0f);
  Frames(1);
  // The area 2 * 1 times the density 3 gives 6.
  EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->Mass(), 6.0f, 1e-4f);
}

TEST_F(BodyTest, NoStepWhileTheStepLengthIsLong) {
  engine::GameObject& box = Box("box", {0, 0}, {1, 1}, BodyType::Dynamic);
  engine::Time::SetFixedDeltaTime(10.0f);
  // 12 frames add up to 0.2 seconds, far short of one 10 second step, so the box must not have
  // moved at all.
  Frames(12);  // 0.2 s hold
  EXPECT_EQ(At(box), glm::vec2(0, 0));
  engine::Time::SetFixedDeltaTime(0.02f);
  Frames(12);
  // With short steps 0.2 seconds of falling gives about -9.8 * 0.04 / 2 = -0.2.
  EXPECT_LT(At(box).y, -0.1f);
}

TEST_F(BodyTest, MovedTransformMovesTheBodyAndTypeChangesAtOnce) {
  engine::GameObject& box = Box("box", {0, 0}, {1, 1}, BodyType::Kinematic);
  Frames(5);
  box.GetTransform().SetPosition({5, 5, 0.25f});
  Frames(1);
  // The body is kinematic, so gravity adds nothing and the new position can be compared exactly.
  EXPECT_EQ(box.GetComponent<Rigidbody2D>()->Position(), glm::vec2(5, 5));
  box.GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Dynamic);
  Frames(30);
  // Half a second of falling from 5 ends near 5 - 1.2 = 3.8.
  EXPECT_LT(At(box).y, 4.0f);
  EXPECT_FLOAT_EQ(box.GetTransform().Position().z, 0.25f);  // depth is the game's, not the physics'
}

TEST_F(BodyTest, TorqueInForceModeActsForOneStepAndCanBeCleared) {
  engine::GameObject& box = Box("box", {0, 0}, {1, 1}, BodyType::Dynamic);
  Rigidbody2D& body = *box.GetComponent<Rigidbody2D>();
  body.SetGravityScale(0.0f);
  body.AddTorque(100.0f);
  // Torque is gathered until a step uses it, so before a frame has run the total is still the full
  // amount.
  EXPECT_FLOAT_EQ(body.TotalTorque(), 100.0f);
  Frames(2);  // more than one step
  const float spin = body.AngularVelocity();
  EXPECT_GT(spin, 0.0f);
  EXPECT_FLOAT_EQ(body.TotalTorque(), 0.0f);
  Frames(2);
  // If the torque were applied again on later steps the spin would keep growing; a change within 2
  // percent rules that out.
  EXPECT_NEAR(body.AngularVelocity(), spin, std::fabs(spin) * 0.02f);  // only drag slows it

  body.SetAngularVelocity(0.0f);
  body.SetVelocity({0, 0});
  body.AddTorque(100.0f);
  // Cancelling happens before any step has run, so the queued torque must leave no trace and the
  // spin stays exactly 0.
  body.SetTotalTorque(0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(body.AngularVelocity(), 0.0f);
}

TEST_F(BodyTest, NotSimulatedBodyNeitherMovesNorIsFound) {
  engine::GameObject& box = Box("box", {0, 0}, {1, 1}, BodyType::Dynamic);
  box.GetComponent<Rigidbody2D>()->SetSimulated(false);
  Frames(30);
  EXPECT_EQ(At(box), glm::vec2(0, 0));
  EXPECT_FALSE(box.GetComponent<engine::BoxCollider2D>()->OverlapPoint({0, 0}));
  box.GetComponent<Rigidbody2D>()->SetSimulated(true);
  // No frame runs after switching simulation back on; the query must find the shape at once.
  EXPECT_TRUE(box.GetComponent<engine::BoxCollider2D>()->OverlapPoint({0, 0}));
}

TEST_F(BodyTest, DeactivatedObjectLeavesTheWorldAndComesBack) {
  engine::GameObject& box = Box("box", {0, 0}, {1, 1}, BodyType::Dynamic);
  Frames(1);
  box.SetActive(false);
  // An inactive object has no physics body at all, so callers of Body() have to expect null.
  EXPECT_EQ(box.GetComponent<Rigidbody2D>()->Body(), nullptr);
  const glm::vec2 parked = At(box);
  Frames(20);
  EXPECT_EQ(At(box), parked);
  box.SetActive(true);
  Frames(20);
  EXPECT_LT(At(box).y, parked.y);
}

TEST_F(BodyTest, HingedBodySwingsAboutItsAnchorAndStaysAttached) {
  // The anchor sits at the origin, which makes the length of the plank's position its distance
  // from the pivot.
  engine::GameObject& anchor = Box("anchor", {0, 0}, {0.2f, 0.2f}, BodyType::Static);
  engine::GameObject& plank = Box("plank", {2, 0}, {2, 0.4f}, BodyType::Dynamic, 1);
  engine::HingeJoint2D& hinge = anchor.AddComponent<engine::HingeJoint2D>();
  hinge.SetConnectedBody(plank.GetComponent<Rigidbody2D>());
  Frames(1);
  ASSERT_TRUE(hinge.IsConnected());
  // The plank's centre stays 2 from the pivot while it swings down.
  float lowest = 0.0f;
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    EXPECT_NEAR(glm::length(At(plank)), 2.0f, 0.05f);
    // The lowest point is kept over the whole swing, because the plank may be on its way up again
    // when the loop ends. Hanging straight down it would reach -2.
    lowest = std::min(lowest, At(plank).y);
  }
  EXPECT_LT(lowest, -1.9f);

  hinge.SetEnabled(false);
  Frames(60);
  EXPECT_GT(glm::length(At(plank)), 3.0f);  // let go, it falls away
}

TEST_F(BodyTest, SameStepsGiveTheSameResult) {
  auto run = [this] {
    // A new engine gives each run an empty world; the objects of the previous run go with the old
    // one. The results are returned by value, so nothing refers to a replaced engine.
    engine = std::make_unique<engine::Engine>();
    Box("floor", {0, -3}, {20, 1}, BodyType::Static);
    for (int i = 0; i < 6; ++i) {
      // Boxes are offset and turned a little more each time, up to 50 degrees for the last, so the
      // pile tumbles. With so many contacts a small difference early on would show in the final
      // pose.
      engine::GameObject& b = Box("b", {0.3f * static_cast<float>(i), 1.1f * static_cast<float>(i)}, {1, 1},
                                  BodyType::Dynamic);
      b.GetTransform().SetEulerAngles({0, 0, 10.0f * static_cast<float>(i)});
    }
    engine::GameObject& last = Box("last", {0.2f, 8}, {1, 0.5f}, BodyType::Dynamic);
    Frames(120);
    return std::pair{At(last), last.GetTransform().EulerAngles().z};
  };
  const auto first = run();
  const auto second = run();
  // Compared without a tolerance on purpose: the runs must agree exactly, not closely.
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
}

}  // namespace

namespace {

// A body held out of the simulation under a falling body follows its parent,
// so that when it is switched back on it starts where its object now is.
TEST_F(BodyTest, BodyOutOfSimulationFollowsAParentThatFell) {
  engine::GameObject& parent = Box("parent", {0, 0}, {1, 1}, BodyType::Dynamic);
  engine::GameObject& child = *engine::GameObject::Create("anchor", &parent.GetTransform());
  child.GetTransform().SetLocalPosition({1, 0, 0});
  auto& anchor = child.AddComponent<Rigidbody2D>();
  anchor.SetBodyType(BodyType::Kinematic);
  anchor.SetSimulated(false);
  Frames(30);
  anchor.SetSimulated(true);
  // Brings the body to its object's current place without running a step, so neither the parent
  // nor the child moves on before they are compared.
  engine::PhysicsWorld::Get()->Sync();
  EXPECT_LT(At(parent).y, -1.0f);
  EXPECT_NEAR(anchor.Position().y, At(parent).y, 1e-3f);
  EXPECT_NEAR(anchor.Position().x, At(parent).x + 1.0f, 1e-3f);
}

}  // namespace

namespace {

// A box asleep on a peg (a collider without a body of its own) falls as soon
// as the peg moves away or goes: nothing else would ever wake it.
TEST_F(BodyTest, ABodyAsleepOnAPegWakesWhenThePegMovesOrGoes) {
  for (const bool disable : {false, true}) {
    SCOPED_TRACE(disable ? "peg disabled" : "peg moved");
    // The box's underside is at 0.7 - 0.5 = 0.2, just touching the top of the peg of radius 0.2.
    engine::GameObject& box = Box("box", {0, 0.7f}, {1, 1}, BodyType::Dynamic);
    engine::GameObject& peg = physics_test::StaticCircle("peg", {0, 0}, 0.2f);
    Frames(180);  // settles and falls asleep
    // Stops the test here if the box is still awake, since an awake box would fall anyway and
    // prove nothing about waking.
    ASSERT_FALSE(box.GetComponent<Rigidbody2D>()->IsAwake());
    const float restingY = At(box).y;
    if (disable) {
      peg.GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
    } else {
      peg.GetTransform().SetPosition({5, 0, 0});
    }
    Frames(30);
    EXPECT_LT(At(box).y, restingY - 0.5f);
    engine::GameObject::Destroy(&box);
    engine::GameObject::Destroy(&peg);
    // Destruction waits for the frame's end. Without this frame the next round would place its box
    // and peg on top of the old ones.
    Frames(1);
  }
}

}  // namespace
