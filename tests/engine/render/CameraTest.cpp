/*
 * Checks the mapping between screen pixels and world points, then uses it as a tap would: a world
 * point becomes a pixel, the pixel a ray, and the ray is cast against sphere colliders. The
 * fixture sets the screen size before the camera is used, since aspect and scale follow from it,
 * and places the camera off the origin so that a forgotten offset would show.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/SphereCollider3D.h"
#include "engine/render/Camera.h"
#include "engine/platform/Screen.h"
#include "support/EngineFixture.h"

namespace {

class CameraTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(600, 1000);
    engine::GameObject& o = *engine::GameObject::Create("camera");
    o.GetTransform().SetPosition({1, 2, -10});
    camera = &o.AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);  // 10 units tall, 6 wide: 100 px a unit
  }
  engine::Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenAndWorldMapBothWays) {
  EXPECT_EQ(engine::Camera::Main(), camera);
  EXPECT_FLOAT_EQ(camera->Aspect(), 0.6f);
  const glm::vec3 centre = camera->ScreenToWorldPoint({300, 500, 10});
  EXPECT_NEAR(glm::length(centre - glm::vec3(1, 2, 0)), 0.0f, 1e-5f);
  // Screen y runs downwards: the top left is 3 units left of the camera's (1, 2) and 5 above it.
  const glm::vec3 topLeft = camera->ScreenToWorldPoint({0, 0, 10});
  EXPECT_NEAR(glm::length(topLeft - glm::vec3(-2, 7, 0)), 0.0f, 1e-5f);
  // The point lies 2.5 units left and 1.5 below the camera: 300 - 250 = 50 and 500 + 150 = 650.
  // The z is the distance from the camera, 3 + 10 = 13.
  const glm::vec3 back = camera->WorldToScreenPoint({-1.5f, 0.5f, 3});
  EXPECT_NEAR(back.x, 50.0f, 1e-3f);
  EXPECT_NEAR(back.y, 650.0f, 1e-3f);
  EXPECT_NEAR(back.z, 13.0f, 1e-4f);
}

TEST_F(CameraTest, RayFromTheTappedPointHitsTheTargetUnderIt) {
  // Two screws on the board; the tap lands on the second one's edge.
  for (glm::vec2 at : {glm::vec2(0, 0), glm::vec2(2, 3)}) {
    engine::GameObject& screw = *engine::GameObject::Create("screw");
    screw.GetTransform().SetPosition({at, 0});
    screw.AddComponent<engine::SphereCollider3D>().radius = 0.3f;
  }
  // About 0.27 from the centre at (2, 3), just inside the radius of 0.3.
  const glm::vec3 tapped = camera->WorldToScreenPoint({2.25f, 3.1f, 0});
  const engine::Ray ray = camera->ScreenPointToRay({tapped.x, tapped.y});
  EXPECT_NEAR(ray.origin.z, -10.0f + camera->NearClipPlane(), 1e-5f);
  EXPECT_NEAR(ray.origin.x, 2.25f, 1e-4f);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics3D::Raycast(ray, hit));
  EXPECT_NEAR(hit.collider->GetTransform().Position().x, 2.0f, 1e-6f);
  // A tap between them finds nothing.
  const glm::vec3 between = camera->WorldToScreenPoint({1, 1.5f, 0});
  EXPECT_FALSE(engine::Physics3D::Raycast(camera->ScreenPointToRay({between.x, between.y}), hit));
}

}  // namespace
