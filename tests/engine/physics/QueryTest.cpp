/*
 * Asks the physics world what lies under a point, a circle or a ray, without running frames in
 * between. The fixture builds a layered scene of board, plank and holes, and the 2D tests compare
 * the names found, including their order. Since no step runs, moves, scaling and switching off
 * must be visible to the next query straight away. Ray tests use separate 3D colliders on the same
 * kind of objects, and a last test covers a collider reshaped while disabled.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider3D.h"
#include "engine/scene/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/SphereCollider3D.h"
#include "PhysicsTestScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::Collider2D;
using engine::Physics2D;
using physics_test::StaticCircle;

// Keeps the order and any repeats of the query's result, so a collider reported twice would fail
// the comparison.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
  std::vector<std::string> names;
  for (Collider2D* c : found) names.push_back(c->GetGameObject().Name());
  return names;
}

class QueryTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A board with a hole, a plank (layer 9) over it with its own hole (layer 11).
    engine::GameObject& board = *engine::GameObject::Create("board");
    board.SetLayer(8);
    board.AddComponent<engine::BoxCollider2D>().SetSize({6, 8});
    StaticCircle("board hole", {1, 1}, 0.3f, 10);
    engine::GameObject& plank = physics_test::Box("plank", {1, 1}, {3, 0.8f}, engine::BodyType::Kinematic, 9);
    engine::GameObject& hole = *engine::GameObject::Create("plank hole", &plank.GetTransform());
    hole.SetLayer(11);
    // With the plank at (1, 1) the hole lies at (2.2, 1) in the world, inside the plank's right
    // end at 2.5.
    hole.GetTransform().SetLocalPosition({1.2f, 0, 0});
    hole.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    auto& trigger = StaticCircle("trigger", {-2, -3}, 0.5f, 0);
    trigger.GetComponent<Collider2D>()->SetIsTrigger(true);
  }
};

TEST_F(QueryTest, PointFindsEveryColliderUnderItInCreationOrder) {
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, 1})), (std::vector<std::string>{"board", "board hole", "plank"}));
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({2.2f, 1})), (std::vector<std::string>{"board", "plank", "plank hole"}));
  // A trigger is found like a solid collider.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({-2, -3})), (std::vector<std::string>{"board", "trigger"}));
  EXPECT_TRUE(Physics2D::OverlapPointAll({20, 20}).empty());
  // The mask has one bit per layer, so 1u << 10 leaves just the board hole.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, 1}, 1u << 10)), (std::vector<std::string>{"board hole"}));
}

TEST_F(QueryTest, CircleFindsOverlapsAndTheMaskRestrictsThem) {
  // The circle reaches from 1.25 to 1.95 in x. The board hole ends at 1.3 and the plank hole
  // starts at 1.9, so each is overlapped by a mere 0.05.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.6f, 1}, 0.35f)),
            (std::vector<std::string>{"board", "board hole", "plank", "plank hole"}));
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.6f, 1}, 0.35f, (1u << 9) | (1u << 11))),
            (std::vector<std::string>{"plank", "plank hole"}));
  // This circle ends at 1.25, well short of the plank hole at 1.9.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1, 1}, 0.25f, (1u << 9) | (1u << 11))),
            (std::vector<std::string>{"plank"}));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1, 3}, 0.5f, 1u << 9).empty());
}

TEST_F(QueryTest, MovedAndDisabledCollidersAreSeenAtOnce) {
  engine::GameObject* plank = engine->ActiveScene().FindRoot("plank");
  ASSERT_NE(plank, nullptr);
  plank->GetTransform().SetPosition({1, -2, 0});
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({2.2f, -2})), (std::vector<std::string>{"board", "plank", "plank hole"}));
  // Halving the x scale brings the hole to 1 + 1.2 * 0.5 = 1.6, while the plank now ends at 1.75
  // and still covers that point.
  plank->GetTransform().SetLocalScale({0.5f, 1, 1});  // the hole moves in with the scale
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.6f, -2})), (std::vector<std::string>{"board", "plank", "plank hole"}));
  // Switching off the plank's collider must not take the child's collider with it.
  plank->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.6f, -2})), (std::vector<std::string>{"board", "plank hole"}));
}

TEST_F(QueryTest, RayHitsTheNearestTapTarget) {
  engine::GameObject& screw = *engine::GameObject::Create("screw");
  screw.GetTransform().SetPosition({1, 1, 0});
  screw.AddComponent<engine::SphereCollider3D>().radius = 0.3f;
  engine::GameObject& box = *engine::GameObject::Create("box");
  box.GetTransform().SetPosition({3, 1, 0.5f});
  box.GetTransform().SetEulerAngles({0, 0, 45});
  box.AddComponent<engine::BoxCollider3D>().size = {1, 1, 1};

  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics3D::Raycast({{1.1f, 1.1f, -10}, {0, 0, 1}}, hit));
  EXPECT_EQ(&hit.collider->GetGameObject(), &screw);
  // The ray passes 0.1 off centre in x and y, so it meets the sphere sqrt(0.09 - 0.02), about
  // 0.26, before its centre plane.
  EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(0.09f - 0.02f), 1e-4f);
  // Inside the turned box's corner region only where the turned square reaches.
  ASSERT_TRUE(engine::Physics3D::Raycast({{3.65f, 1, -10}, {0, 0, 1}}, hit));
  EXPECT_EQ(&hit.collider->GetGameObject(), &box);
  // The box is centred at z = 0.5 with a depth of 1, so its front face is at z = 0, 10 units from
  // the start.
  EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
  EXPECT_FALSE(engine::Physics3D::Raycast({{3.6f, 1.6f, -10}, {0, 0, 1}}, hit));
  // The screw is more than 9 units away, beyond the given limit of 5.
  EXPECT_FALSE(engine::Physics3D::Raycast({{1, 1, -10}, {0, 0, 1}}, hit, 5.0f));
  screw.SetActive(false);
  EXPECT_FALSE(engine::Physics3D::Raycast({{1.1f, 1.1f, -10}, {0, 0, 1}}, hit));
}

}  // namespace

namespace {

// Built on the plain engine fixture, so the board and plank are not in the way.
class ColliderReshapeTest : public testing_support::EngineTest {};

// A collider keeps its pieces between uses; a shape change while it is out
// of the world still reshapes it when it comes back.
TEST_F(ColliderReshapeTest, ShapeChangedWhileDisabledAppliesOnReturn) {
  engine::GameObject& disc = physics_test::StaticCircle("disc", {0, 0}, 0.5f);
  auto& collider = *disc.GetComponent<engine::CircleCollider2D>();
  EXPECT_FALSE(collider.OverlapPoint({0.8f, 0.0f}));
  collider.SetEnabled(false);
  collider.SetRadius(1.0f);
  collider.SetEnabled(true);
  EXPECT_TRUE(collider.OverlapPoint({0.8f, 0.0f}));
  collider.SetEnabled(false);
  // A second round trip without a shape change must keep the new radius and not fall back to the
  // first.
  collider.SetEnabled(true);
  EXPECT_TRUE(collider.OverlapPoint({0.8f, 0.0f}));
  EXPECT_FALSE(collider.OverlapPoint({1.2f, 0.0f}));
}

}  // namespace
