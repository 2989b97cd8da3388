/*
 * Builds a scroll list with real layout and checks where the snap calls bring it. SetUp creates
 * the driver, the view, the content and the items, then runs a frame so the rectangles are laid
 * out. Each landing test starts a snap, lets it finish and compares edges or centres.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/tween/Tween.h"
#include "core/tween/TweenInitModule.h"
#include "core/tween/ui/ScrollRectTweenExtensions.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UIFixture.h"

namespace tween_tests {
namespace {

using namespace Brakmor;
using engine::RectTransform;

// A 1000-unit view over a list of 12 items, 100 high with 20 between.
class ScrollSnapTest : public ui_testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    settings.CreateComponent(*engine::GameObject::Create("Tween Driver"));
    engine::Canvas& canvas = MakeCanvas("Canvas");
    view = &RectTransform::Create("View", &Root(canvas));
    view->SetSizeDelta({800, 1000});
    content = &RectTransform::Create("Content", view);
    // Anchored and pivoted at the top, the content grows downwards when the fitter sets its
    // height, and a width delta of 0 keeps it as wide as the view.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto& layout = content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 20.0f;
    layout.childForceExpandWidth = true;
    content->GetGameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    // Twelve items and eleven gaps make 1420 units, which leaves 420 to scroll in a view of 1000.
    for (int i = 0; i < 12; ++i) {
      RectTransform& item = RectTransform::Create("Item", content);
      item.GetGameObject().AddComponent<engine::LayoutElement>().preferredHeight = 100.0f;
      items.push_back(&item);
    }
    scroll = &view->GetGameObject().AddComponent<engine::ScrollRect>();
    scroll->content = content;
    Frames(1);
  }

  TweenInitModule settings;
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  std::vector<RectTransform*> items;
};

TEST_F(ScrollSnapTest, ItemLandsOnTheBottomTopOrCentreOfTheView) {
  // Item 9 ends 1180 below the list's top, so sitting 10 above the view's bottom takes a scroll of
  // 190. The other two snaps need 360 and 270, all inside the 420 range, so the limits do not
  // interfere.
  ASSERT_NE(TweenExtensions::DoSnapTargetBottom(*scroll, *items[9], 0.2f, 10.0f), nullptr);
  Frames(15);
  EXPECT_NEAR(items[9]->GetRect().y, view->GetRect().y + 10.0f, 0.01f);

  TweenExtensions::DoSnapTargetTop(*scroll, *items[3], 0.2f);
  Frames(15);
  EXPECT_NEAR(items[3]->GetRect().YMax(), view->GetRect().YMax(), 0.01f);

  TweenExtensions::SnapToTarget(*scroll, *items[6], 0.2f);
  Frames(15);
  EXPECT_NEAR(items[6]->GetRect().Center().y, view->GetRect().Center().y, 0.01f);
}

// Unlimited, these snaps would need scrolls of -900 and 1320; they stop at 0 and 420.
TEST_F(ScrollSnapTest, TheContentStaysWithinItsRange) {
  // The first item cannot come to the bottom: the list's top stays at the view's top.
  TweenExtensions::DoSnapTargetBottom(*scroll, *items[0], 0.1f);
  Frames(10);
  EXPECT_NEAR(content->GetRect().YMax(), view->GetRect().YMax(), 0.01f);
  // Nor the last to the top: the list's bottom stays at the view's bottom.
  TweenExtensions::DoSnapTargetTop(*scroll, *items[11], 0.1f);
  Frames(10);
  EXPECT_NEAR(content->GetRect().y, view->GetRect().y, 0.01f);
}

TEST_F(ScrollSnapTest, AnItemOutsideTheListIsRefused) {
  RectTransform& stranger = RectTransform::Create("Stranger", view);
  // Being a child of the view is not enough. For a target outside the content the call returns
  // null, so callers must check before chaining.
  EXPECT_EQ(TweenExtensions::SnapToTarget(*scroll, stranger, 0.1f), nullptr);
}

}  // namespace
}  // namespace tween_tests
