#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "engine/physics/SphereCollider3D.h"
#include "game/RaycastController.h"
#include "game/board/PlankHoleBehavior.h"
#include "support/GameSceneFixture.h"
#include "ui/IPopupWindow.h"

namespace raycast_tests {
namespace {

using Brakmor::IClickableObject;
using Brakmor::LevelController;
using Brakmor::RaycastController;
using Brakmor::ScrewBehavior;

class RaycastControllerTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    Build();
  }
};

class OpenPopup final : public Brakmor::IPopupWindow {
 public:
  bool IsOpened() const override { return true; }
};

// Over the covered hole at (0, 3): the upper plank's hole, the upper plank,
// the lower plank, the board hole, the board, whatever order the query finds them in.
TEST_F(RaycastControllerTest, ObjectsRunFrontToBackWithAPlanksHoleBeforeItsPlank) {
  StartLevel(3);
  std::vector<engine::Collider2D*> colliders = engine::Physics2D::OverlapCircleAll({0.0f, 3.0f}, 0.05f);
  const std::vector<IClickableObject*> found = RaycastController::ProcessRaycastColliders2D(colliders);
  std::reverse(colliders.begin(), colliders.end());
  EXPECT_EQ(RaycastController::ProcessRaycastColliders2D(colliders), found);

  ASSERT_EQ(found.size(), 5u);
  auto* upperHole = dynamic_cast<Brakmor::PlankHoleBehavior*>(found[0]);
  ASSERT_NE(upperHole, nullptr);
  EXPECT_EQ(upperHole->Plank()->Layer(), 1);
  EXPECT_EQ(found[1], upperHole->Plank());
  ASSERT_NE(dynamic_cast<Brakmor::PlankBehavior*>(found[2]), nullptr);
  EXPECT_EQ(dynamic_cast<Brakmor::PlankBehavior*>(found[2])->Layer(), 0);
  EXPECT_EQ(found[3], BaseHoleAt({0.0f, 3.0f}));
  EXPECT_EQ(found[4], Loader().BaseBoard());
  // The planks-and-holes mask leaves the board out.
  EXPECT_EQ(RaycastController::HasOverlapCircle2D({0.0f, 3.0f}, 0.05f, LevelController::OBSTRUCTED_HOLES_MASK).size(), 3u);
}

// A screw pinning a plank lies behind the plank's hole in the 2D order; the
// 3D target is what selects it.
TEST_F(RaycastControllerTest, AScrewIsTappedThroughItsTargetInFrontOfThePlank) {
  StartLevel(1);
  TapBoard({-1.5f, 0.0f});
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), ScrewAt({-1.5f, 0.0f}));
}

TEST_F(RaycastControllerTest, AThreeDimensionalHitWithoutATapTargetDropsTheTap) {
  StartLevel(1);
  TapBoard({1.5f, 0.0f});
  ASSERT_NE(ScrewBehavior::SelectedScrew(), nullptr);
  engine::GameObject& blocker = *engine::GameObject::Create("Blocker");
  blocker.GetTransform().SetPosition({3.0f, -4.0f, 0.0f});
  blocker.AddComponent<engine::SphereCollider3D>().radius = 0.4f;
  TapBoard({3.0f, -4.0f});
  Frames(20);
  EXPECT_FALSE(BaseHoleAt({3.0f, -4.0f})->IsActive());
}

TEST_F(RaycastControllerTest, TapsAreIgnoredWhileAPopupIsOpenTheLevelHasEndedOrNoLevelIsLoaded) {
  TapBoard({1.5f, 0.0f});  // no level yet
  StartLevel(1);
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), nullptr);

  OpenPopup popup;
  Brakmor::UIController::OnPopupWindowOpened(popup);
  TapBoard({1.5f, 0.0f});
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), nullptr);
  Brakmor::UIController::OnPopupWindowClosed(popup);

  LevelController::SetIsRaycastEnabled(false);
  TapBoard({1.5f, 0.0f});
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), nullptr);
  LevelController::SetIsRaycastEnabled(true);

  TapBoard({1.5f, 0.0f});
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), ScrewAt({1.5f, 0.0f}));
}

TEST_F(RaycastControllerTest, LoadingALevelActivatesInputOnce) {
  int activations = 0;
  // The event outlives the test: the subscriber must not.
  const engine::EventToken token = RaycastController::OnInputActivated().Add([&] { ++activations; });
  StartLevel(1);
  RaycastController::OnInputActivated().Remove(token);
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(RaycastController::IsActive());
}

// With a screw selected, a board hole under a plank without a hole there
// sends nothing to the level controller; an empty spot off the board does nothing.
TEST_F(RaycastControllerTest, ACoveredHoleOrEmptySpaceDoesNothing) {
  StartLevel(3);
  TapBoard({-1.5f, 3.0f});
  ScrewBehavior* screw = ScrewBehavior::SelectedScrew();
  ASSERT_NE(screw, nullptr);
  TapBoard({-1.5f, -12.0f});
  TapBoard({0.0f, 3.0f});
  Frames(20);
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), screw);
  EXPECT_EQ(ScrewAt({-1.5f, 3.0f}), screw);
}

// A finger is wider than a screw. Reach on this 1080-wide screen, a 65 mm
// phone: half of 7 mm is 58 px, 0.56 board units at a board 104 px to the
// unit; the board is drawn smaller or larger to fit the screen, so each tap
// below keeps its distance from the point it is near in those 0.56-unit
// reaches. Level 4 has screws at (-1, -1) and (1, -1) and free holes at
// (0, 2) and (0.9, 2).
TEST_F(RaycastControllerTest, ATapThatHitsNothingGoesToTheNearestTargetWithinAFingersReach) {
  const glm::vec2 left{-1.0f, -1.0f};
  const glm::vec2 right{1.0f, -1.0f};
  const glm::vec2 plank{0.0f, -1.0f};
  const glm::vec2 hole{0.0f, 2.0f};
  const glm::vec2 secondHole{0.9f, 2.0f};
  struct Case {
    const char* name;
    bool selectLeftFirst;
    glm::vec2 near;
    glm::vec2 tap;            // at the board's reference scale
    glm::vec2 expectedScrew;  // where the left screw is afterwards
    bool leftSelected;
  };
  const Case cases[] = {
      {"on the screw", false, left, left, left, true},
      {"just off its tap target", false, left, left + glm::vec2(0.0f, 0.45f), left, true},
      {"at the finger's reach", false, left, left + glm::vec2(-0.54f, 0.0f), left, true},
      {"past the reach", false, left, left + glm::vec2(-0.62f, 0.0f), left, false},
      {"on the plank between the screws, nearer the left", false, plank, {-0.45f, -1.0f}, left, true},
      {"on the plank between the screws, nearer the right", false, plank, {0.45f, -1.0f}, left, false},
      {"on a hole, no screw selected", false, hole, hole, left, false},
      {"on a free hole", true, hole, hole, hole, false},
      {"just off a free hole", true, hole, {-0.4f, 2.2f}, hole, false},
      {"between two holes, nearer the right one", true, secondHole, {0.6f, 2.0f}, secondHole, false},
      {"between two holes, nearer the left one", true, hole, {0.3f, 2.1f}, hole, false},
      {"past the reach of a hole", true, hole, {-0.7f, 2.0f}, left, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    StartLevel(4);
    const engine::Camera& camera = *engine::Camera::Main();
    const float pixelsPerUnit = camera.WorldToScreenPoint({1.0f, 0.0f, 0.0f}).x - camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}).x;
    const float reach = 0.5f * Brakmor::RaycastController::FINGER_TARGET_MM * engine::Screen::PixelsPerMillimetre() /
                        pixelsPerUnit;
    const glm::vec2 tap = c.near + (c.tap - c.near) * (reach / 0.56f);
    ScrewBehavior* leftScrew = ScrewAt(left);
    ASSERT_NE(leftScrew, nullptr);
    if (c.selectLeftFirst) {
      TapBoard(left);
      ASSERT_EQ(ScrewBehavior::SelectedScrew(), leftScrew);
    }
    TapBoard(tap);
    Frames(40);  // a move slides over and screws in
    EXPECT_EQ(ScrewAt(c.expectedScrew), leftScrew);
    EXPECT_EQ(ScrewBehavior::SelectedScrew() == leftScrew, c.leftSelected);
    if (!c.selectLeftFirst && !c.leftSelected && glm::length(tap - right) < reach) {
      EXPECT_EQ(ScrewBehavior::SelectedScrew(), ScrewAt(right));
    }
  }
}

// A tap on a hole that cannot take the selected screw shakes it, and the
// shake ends with the picture back where it was.
TEST_F(RaycastControllerTest, AHoleThatCannotTakeTheScrewShakesIt) {
  StartLevel(3);
  TapBoard({-1.5f, 3.0f});
  ScrewBehavior* screw = ScrewBehavior::SelectedScrew();
  ASSERT_NE(screw, nullptr);
  Frames(30);  // lifted
  const glm::vec3 rest = screw->Visuals()->LocalPosition();
  TapBoard({0.0f, 3.0f});  // covered by a plank without a hole there
  float widest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    widest = std::max(widest, glm::length(screw->Visuals()->LocalPosition() - rest));
  }
  EXPECT_GT(widest, 0.03f);
  EXPECT_EQ(screw->Visuals()->LocalPosition(), rest);
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), screw);
}

}  // namespace
}  // namespace raycast_tests
