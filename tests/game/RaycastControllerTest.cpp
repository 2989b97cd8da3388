#include <gtest/gtest.h>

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
  // The event outlives the test: the handler goes with it.
  const engine::EventToken token = RaycastController::OnInputActivated().Add([&] { ++activations; });
  StartLevel(1);
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(RaycastController::IsActive());
  RaycastController::OnInputActivated().Remove(token);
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

}  // namespace
}  // namespace raycast_tests
