/*
 * Checks the tutorial canvas in a real level: elements are lifted onto it, pointed at, dimmed
 * around and put back. Lifting changes an element's parent, so the tests record its screen
 * rectangle, layout values and sibling index first and compare them after the reset. The canvas is
 * a single shared instance holding the list of lifted elements, and ResetTutorialCanvas undoes
 * everything at once. The last test covers the message box, which belongs to the game page.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameController.h"
#include "support/GameSceneFixture.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"
#include "ui/tutorial/TutorialCanvasController.h"

namespace tutorial_tests {
namespace {

using Brakmor::TutorialCanvasController;
using engine::RectTransform;

// The helpers are static because they reach everything through the controllers' shared instances.
// They are valid only once Build has created the scene.
class TutorialCanvasTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    Build();
    StartLevel(0);  // three stages: three markers in a row, two gaps
    Frames(30);
  }
  static Brakmor::UIGame& Game() { return *Brakmor::UIController::GetPage<Brakmor::UIGame>(); }
  static engine::Transform& StageRow() { return Game().stagePanel.containerTransform.Get()->GetTransform(); }
  static engine::CanvasGroup& Fade() { return *TutorialCanvasController::Instance()->fadeCanvasGroup.Get(); }
  static std::vector<engine::Rect> RowRects() {
    std::vector<engine::Rect> rects;
    for (size_t i = 0; i < StageRow().ChildCount(); ++i) {
      engine::GameObject& child = StageRow().GetChild(i).GetGameObject();
      // Inactive children are skipped, since they take no space in the row; the rectangles come
      // out in sibling order.
      if (child.ActiveSelf()) rects.push_back(RectTransform::Of(child).ScreenRect());
    }
    return rects;
  }
  static void ExpectSameRect(const engine::Rect& a, const engine::Rect& b) {
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
    EXPECT_NEAR(a.width, b.width, 0.5f);
    EXPECT_NEAR(a.height, b.height, 0.5f);
  }
};

// A lifted element is drawn where it was, on the tutorial canvas; its
// placeholder keeps the row as it was; putting it back restores its parent,
// its place among its siblings and its layout values.
TEST_F(TutorialCanvasTest, LiftedElementsComeBackToTheirPlaceAndOrder) {
  ASSERT_GE(StageRow().ChildCount(), 3u);
  const std::vector<engine::Rect> before = RowRects();
  // Markers and gaps alternate, so child 2 is the second marker. It has neighbours on both sides
  // that would shift if its place were not held.
  RectTransform& marker = RectTransform::Of(StageRow().GetChild(2).GetGameObject());
  const engine::Rect markerRect = marker.ScreenRect();
  const glm::vec2 anchored = marker.AnchoredPosition();
  const glm::vec2 size = marker.SizeDelta();
  const glm::vec2 anchorMin = marker.AnchorMin();
  RectTransform& exit = RectTransform::Of(Game().exitButton.Get()->GetGameObject());
  engine::Transform& exitParent = *exit.GetTransform().Parent();
  const int exitIndex = exit.GetTransform().GetSiblingIndex();
  const engine::Rect exitRect = exit.ScreenRect();

  TutorialCanvasController::ActivateTutorialCanvas(marker, true, false);
  TutorialCanvasController::ActivateTutorialCanvas(exit, false, false);
  TutorialCanvasController::ActivatePointer({0.0f, 0.0f, 0.0f}, TutorialCanvasController::POINTER_DEFAULT);
  // A frame passes before anything is measured, so the rectangles reflect the new parents and the
  // placeholder.
  Frames(1);
  engine::Transform& canvas = TutorialCanvasController::TutorialCanvas()->GetTransform();
  EXPECT_TRUE(TutorialCanvasController::TutorialCanvas()->Enabled());
  EXPECT_EQ(marker.GetTransform().Parent(), &canvas);
  EXPECT_EQ(exit.GetTransform().Parent(), &canvas);
  // The hand stays on top of what is lifted.
  EXPECT_EQ(&canvas.GetChild(canvas.ChildCount() - 1).GetGameObject(),
            &TutorialCanvasController::Instance()->pointerAnimator.Get()->GetGameObject());
  // Compared on screen because the parent has changed: anchored positions under two different
  // parents would not be comparable.
  ExpectSameRect(marker.ScreenRect(), markerRect);
  ExpectSameRect(exit.ScreenRect(), exitRect);
  // The placeholder takes over the marker's own sibling index; anywhere else in the row it would
  // change the order of the pieces.
  EXPECT_EQ(StageRow().GetChild(2).GetGameObject().Name(), TutorialCanvasController::DUMMY_NAME);
  const std::vector<engine::Rect> held = RowRects();
  ASSERT_EQ(held.size(), before.size());
  for (size_t i = 0; i < held.size(); ++i) ExpectSameRect(held[i], before[i]);
  // Lifting what is already lifted changes nothing.
  TutorialCanvasController::ActivateTutorialCanvas(marker, true, false);
  // One entry each for the marker and the exit button. A second entry for the marker would record
  // the tutorial canvas as the parent to return it to.
  EXPECT_EQ(TutorialCanvasController::ActiveTransformCases().size(), 2u);

  TutorialCanvasController::ResetTutorialCanvas();
  Frames(1);
  EXPECT_EQ(&StageRow().GetChild(2).GetGameObject(), &marker.GetGameObject());
  // The earlier list counted active pieces only, so equality here also means that the placeholder
  // has left the row.
  EXPECT_EQ(StageRow().ChildCount(), before.size());
  // Layout values are compared exactly, unlike the rectangles with their half-unit tolerance: they
  // must come back as they were, without drift.
  EXPECT_EQ(marker.AnchoredPosition(), anchored);
  EXPECT_EQ(marker.SizeDelta(), size);
  EXPECT_EQ(marker.AnchorMin(), anchorMin);
  EXPECT_EQ(marker.GetTransform().LocalScale(), glm::vec3(1.0f));
  ExpectSameRect(marker.ScreenRect(), markerRect);
  EXPECT_EQ(exit.GetTransform().Parent(), &exitParent);
  // The index matters as well as the parent, since siblings are drawn in that order.
  EXPECT_EQ(exit.GetTransform().GetSiblingIndex(), exitIndex);
  ExpectSameRect(exit.ScreenRect(), exitRect);
  EXPECT_TRUE(TutorialCanvasController::ActiveTransformCases().empty());
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  EXPECT_FALSE(TutorialCanvasController::TutorialCanvas()->Enabled());
}

// The dimming fades in once, however many elements are lifted with it, and
// goes at once when the canvas is reset.
TEST_F(TutorialCanvasTest, TheDimmingFadesInOnlyOnce) {
  RectTransform& exit = RectTransform::Of(Game().exitButton.Get()->GetGameObject());
  RectTransform& marker = RectTransform::Of(StageRow().GetChild(0).GetGameObject());
  TutorialCanvasController::ActivateTutorialCanvas(exit, true, true);
  EXPECT_TRUE(TutorialCanvasController::IsDimmed());
  EXPECT_EQ(Fade().alpha, 0.0f);
  Frames(9);  // 0.15 s of 0.3
  const float halfway = Fade().alpha;
  EXPECT_GT(halfway, 0.2f);
  EXPECT_LT(halfway, 0.8f);
  TutorialCanvasController::ActivateTutorialCanvas(marker, true, true);
  // No frame has passed since the reading, so any difference would mean that the second lift had
  // restarted the fade.
  EXPECT_EQ(Fade().alpha, halfway);
  // Counted from the first lift this is 21 frames, or 0.35 s, past the 0.3 s fade. A fade
  // restarted by the second lift would be only 0.2 s in and still below 1.
  Frames(12);
  EXPECT_EQ(Fade().alpha, 1.0f);
  // The window in the dimming is around the last element lifted with it.
  const engine::Rect window = TutorialCanvasController::Instance()->dimming.Window();
  // The window is held in canvas coordinates, so the marker's screen centre is converted before
  // the two are compared.
  const glm::vec2 centre = marker.ScreenToCanvas(marker.ScreenRect().Center());
  EXPECT_NEAR(window.Center().x, centre.x, 1.0f);
  EXPECT_NEAR(window.Center().y, centre.y, 1.0f);

  TutorialCanvasController::ResetTutorialCanvas();
  EXPECT_FALSE(TutorialCanvasController::IsDimmed());
  EXPECT_EQ(Fade().alpha, 0.0f);
  // Frames run on after the reset to show that no leftover fade brings the dimming back.
  Frames(20);
  EXPECT_FALSE(TutorialCanvasController::IsDimmed());
}

// A message keeps the box's own x; only its height follows the board point.
TEST_F(TutorialCanvasTest, AMessageFollowsOnlyTheHeightItIsGiven) {
  Brakmor::MessageBox& box = Game().MessageBox();
  RectTransform& rect = *box.rectTransform.Get();
  // An x of 120 is set by hand so that the test can tell a kept value from one derived from the
  // board point.
  rect.SetAnchoredPosition({120.0f, rect.AnchoredPosition().y});
  box.Activate("<color=#FF0000>Tap</color> here", {-3.0f, 2.5f, 0.0f}, 52);
  Frames(1);
  EXPECT_TRUE(box.IsShown());
  EXPECT_EQ(box.messageText.Get()->fontSize, 52.0f);
  EXPECT_EQ(rect.AnchoredPosition().x, 120.0f);
  // Only the y of this point is used below. The box stays at x 660 although the point it was given
  // lies at -3 on the board.
  const glm::vec2 target = ScreenPointOf({-3.0f, 2.5f});
  Frames(20);  // past the bounce
  EXPECT_NEAR(rect.ScreenRect().Center().y, target.y, 1.0f);
  EXPECT_NEAR(rect.ScreenRect().Center().x, 540.0f + 120.0f, 1.0f);
  box.Disable();
  EXPECT_FALSE(box.IsShown());
}

}  // namespace
}  // namespace tutorial_tests
