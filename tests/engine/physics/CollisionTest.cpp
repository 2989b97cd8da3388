/*
 * Builds small scenes, steps the engine and judges collisions by where bodies end up and triggers
 * by how often their callbacks run. It covers ignored pairs, ignored layers, concave and holed
 * polygons, and trigger notices for shapes made of several pieces. Resting heights follow from the
 * geometry: the floor's top plus half the body's height. Physics2D is reached through static
 * calls, while the fixture holds the engine that the scenes live in.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TriggerReceiver2D.h"
#include "PhysicsTestScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::BodyType;
using engine::BoxCollider2D;
using engine::Physics2D;
using physics_test::At;
using physics_test::Box;

class CollisionTest : public testing_support::EngineTest {};

// A box dropped onto a floor rests on it when they collide and falls
// through when they do not.
TEST_F(CollisionTest, IgnoredPairPassesThroughAndCollidesAgainWhenTheIgnoreStops) {
  engine::GameObject& floor = Box("floor", {0, -1.5f}, {10, 4}, BodyType::Static);  // top at 0.5
  engine::GameObject& box = Box("box", {0, 2}, {1, 1}, BodyType::Dynamic);
  auto& floorShape = *floor.GetComponent<BoxCollider2D>();
  auto& boxShape = *box.GetComponent<BoxCollider2D>();
  Frames(60);
  EXPECT_NEAR(At(box).y, 1.0f, 0.02f);  // resting on the floor

  // The contact already exists; ignoring ends it and the box sinks in.
  Physics2D::IgnoreCollision(floorShape, boxShape);
  // Asked with the arguments swapped, because the pair has no order.
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(boxShape, floorShape));
  Frames(12);
  const float sunk = At(box).y;
  EXPECT_LT(sunk, 0.95f);
  // The box must sink, but not too far. With its centre above 0 it overlaps the floor's top by
  // less than 1, while leaving by a side or the bottom would take more than 4, so the shortest way
  // out is up. That is why the floor is 4 thick.
  EXPECT_GT(sunk, 0.0f);

  // Colliding again, the overlap is resolved and the box comes back up.
  Physics2D::IgnoreCollision(floorShape, boxShape, false);
  Frames(60);
  EXPECT_NEAR(At(box).y, 1.0f, 0.02f);
}

TEST_F(CollisionTest, LayerMatrixDecidesWhoCollides) {
  struct Case {
    bool ignoreLayers;
    bool restsOnFloor;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    // Gives each case a world without the bodies of the one before. The new engine is built before
    // the assignment destroys the old one, so both exist for a moment. In engine::Engine the name
    // before the colons can only mean a namespace or type, so the member called engine does not
    // get in the way.
    engine = std::make_unique<engine::Engine>();
    Box("floor", {0, 0}, {10, 1}, BodyType::Static, 3);
    engine::GameObject& box = Box("box", {0, 2}, {1, 1}, BodyType::Dynamic, 9);
    Box("same layer elsewhere", {5, 2}, {1, 1}, BodyType::Dynamic, 3);
    if (c.ignoreLayers) Physics2D::IgnoreLayerCollision(9, 3);
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(3, 9), c.ignoreLayers);
    Frames(60);
    // The floor's top is at 0.5, so a held box rests at 1.0; one that falls through is far below
    // 0.9 after a second.
    EXPECT_EQ(At(box).y > 0.9f, c.restsOnFloor) << "layers ignored: " << c.ignoreLayers;
  }
}

TEST_F(CollisionTest, ConcavePolygonWithHoleCollidesLikeItsOutline) {
  // A U-shaped cup: a ball dropped into it stays inside.
  engine::GameObject& cup = *engine::GameObject::Create("cup");
  // The cup has no Rigidbody2D and is expected to stay put like a static body. The inner floor is
  // at 0.5, so a ball of radius 0.3 rests at 0.8; a shape filled out to its convex hull would stop
  // it near 3.3 instead.
  cup.AddComponent<engine::PolygonCollider2D>().SetPath(
      0, {{-2, 0}, {2, 0}, {2, 3}, {1.5f, 3}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 3}, {-2, 3}});
  engine::GameObject& ball = *engine::GameObject::Create("ball");
  ball.GetTransform().SetPosition({0.5f, 4, 0});
  ball.AddComponent<engine::Rigidbody2D>();
  ball.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
  Frames(120);
  EXPECT_NEAR(At(ball).y, 0.8f, 0.05f);
  EXPECT_GT(At(ball).x, -1.5f);
  EXPECT_LT(At(ball).x, 1.5f);

  // A ring: a point in its hole is outside the shape.
  engine::GameObject& ring = *engine::GameObject::Create("ring");
  ring.GetTransform().SetPosition({10, 0, 0});
  engine::Path2D outer, inner;
  // Both circles run in the same turning sense, so the hole has to come from one path lying inside
  // the other and not from opposite winding.
  for (int i = 0; i < 16; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 16.0f;
    outer.push_back({std::cos(a) * 2.0f, std::sin(a) * 2.0f});
    inner.push_back({std::cos(a) * 1.0f, std::sin(a) * 1.0f});
  }
  auto& ringShape = ring.AddComponent<engine::PolygonCollider2D>();
  ringShape.SetPath(0, outer);
  ringShape.SetPath(1, inner);
  // Points are given in world space around the ring's centre at x = 10: distance 0 is in the hole,
  // 1.5 in the band between the radii 1 and 2, and 2.5 outside.
  EXPECT_FALSE(ringShape.OverlapPoint({10, 0}));
  EXPECT_TRUE(ringShape.OverlapPoint({11.5f, 0}));
  EXPECT_TRUE(ringShape.OverlapPoint({10, -1.5f}));
  EXPECT_FALSE(ringShape.OverlapPoint({12.5f, 0}));
}

// Counts notices without regard to which collider caused them. It is a Component so that it can
// sit on an object and a TriggerReceiver2D so that it gets the calls.
class TriggerCounter : public engine::Component, public engine::TriggerReceiver2D {
 public:
  int enters = 0;
  int exits = 0;
  void OnTriggerEnter2D(engine::Collider2D&) override { ++enters; }
  void OnTriggerExit2D(engine::Collider2D&) override { ++exits; }
};

TEST_F(CollisionTest, TriggerEnterAndExitAreEachReportedOnce) {
  // A catcher region; a plank made of two boxes falls through it.
  engine::GameObject& catcher = *engine::GameObject::Create("catcher");
  catcher.GetTransform().SetPosition({0, -3, 0});
  auto& region = catcher.AddComponent<BoxCollider2D>();
  region.SetSize({10, 1});
  region.SetIsTrigger(true);
  TriggerCounter& caught = catcher.AddComponent<TriggerCounter>();

  engine::GameObject& plank = Box("plank", {0, 0}, {2, 0.4f}, BodyType::Dynamic);
  // The child has a collider but no body of its own, so it moves with the plank and its contacts
  // are also reported to the counter on the plank.
  engine::GameObject& part = *engine::GameObject::Create("second piece", &plank.GetTransform());
  part.GetTransform().SetLocalPosition({0.5f, 0.1f, 0});
  part.AddComponent<BoxCollider2D>().SetSize({1, 0.4f});
  TriggerCounter& fell = plank.AddComponent<TriggerCounter>();

  int entersSeenAt = -1;
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    if (caught.enters > 0 && entersSeenAt < 0) entersSeenAt = frame;
  }
  // Two colliders of the plank pass: one notice each, on both sides.
  EXPECT_EQ(caught.enters, 2);
  EXPECT_EQ(caught.exits, 2);
  EXPECT_EQ(fell.enters, 2);
  EXPECT_EQ(fell.exits, 2);
  // The plank starts well above the region, whose top is at -2.5, so a notice in the very first
  // frame would be false.
  EXPECT_GT(entersSeenAt, 0);
  // A trigger must not hold the plank up. Below -4 both of its boxes have cleared the region's
  // lower edge at -3.5, so the exits are due.
  EXPECT_LT(At(plank).y, -4.0f);
}

TEST_F(CollisionTest, ConcaveTriggerReportsOnceForAllItsPieces) {
  engine::GameObject& region = *engine::GameObject::Create("region");
  auto& shape = region.AddComponent<engine::PolygonCollider2D>();
  // A U with arms from -3 to -1 and from 1 to 3. The falling box is 5 wide and meets both arms and
  // then the base, which must still count as one enter and one exit.
  shape.SetPath(0, {{-3, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 0}, {-1, 0}, {-1, 1}, {-3, 1}});
  shape.SetIsTrigger(true);
  TriggerCounter& counter = region.AddComponent<TriggerCounter>();
  Box("wide", {0, 4}, {5, 0.5f}, BodyType::Dynamic);
  Frames(120);
  EXPECT_EQ(counter.enters, 1);
  EXPECT_EQ(counter.exits, 1);
}

}  // namespace
