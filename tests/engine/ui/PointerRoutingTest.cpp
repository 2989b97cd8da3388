#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/ActiveButtons.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIInput.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class PointerRoutingTest : public ui_testing::UITest {
 protected:
  Button& MakeButton(RectTransform& parent, const std::string& name, int& clicks, glm::vec2 size = {300, 120},
                     glm::vec2 position = glm::vec2(0.0f)) {
    RectTransform& rt = MakeBox(parent, name, size, position);
    Button& button = rt.GetGameObject().AddComponent<Button>();
    button.onClick.Add([&clicks] { ++clicks; });
    return button;
  }
};

TEST_F(PointerRoutingTest, OnlyTheTopMostInteractableTargetReceivesTheTap) {
  // Made first, so only its sorting order can put it on top.
  Canvas& high = MakeCanvas("High", 10);
  Canvas& low = MakeCanvas("Low", 0);
  int lowClicks = 0, highClicks = 0, siblingClicks = 0;
  MakeButton(Root(low), "LowButton", lowClicks);
  Button& highButton = MakeButton(Root(high), "HighButton", highClicks);
  Frames(1);

  Tap(ScreenCenter());
  EXPECT_EQ(highClicks, 1);
  EXPECT_EQ(lowClicks, 0);
  EXPECT_TRUE(UIInput::IsPointerOverUI());

  // Not interactable: no click, and the tap still does not reach what lies beneath.
  highButton.interactable = false;
  Tap(ScreenCenter());
  EXPECT_EQ(highClicks, 1);
  EXPECT_EQ(lowClicks, 0);
  EXPECT_TRUE(UIInput::IsPointerOverUI());

  // The high canvas's receiver is off: the tap goes to the canvas below.
  high.GetComponent<GraphicRaycaster>()->SetEnabled(false);
  Tap(ScreenCenter());
  EXPECT_EQ(lowClicks, 1);

  // Disabled canvas: neither drawn nor hit.
  high.GetComponent<GraphicRaycaster>()->SetEnabled(true);
  high.SetEnabled(false);
  Tap(ScreenCenter());
  EXPECT_EQ(lowClicks, 2);

  // Inside one canvas the later sibling is on top.
  MakeButton(Root(low), "LaterSibling", siblingClicks);
  Frames(1);
  Tap(ScreenCenter());
  EXPECT_EQ(siblingClicks, 1);
  EXPECT_EQ(lowClicks, 2);

  // Off every button: nothing is hit, the board may take the tap.
  Tap({10.0f, 10.0f});
  EXPECT_FALSE(UIInput::IsPointerOverUI());
}

// Buttons a page covers are still listed, as not reachable; a tap at their
// centre goes to the page.
TEST_F(PointerRoutingTest, ActiveButtonsTellWhichATapAtTheirCentreReaches) {
  Canvas& menu = MakeCanvas("Menu", 0);
  Canvas& page = MakeCanvas("Page", 10);
  int covered = 0, free = 0, onPage = 0;
  MakeButton(Root(menu), "Covered", covered);
  MakeButton(Root(menu), "Free", free, {200, 100}, {0, 400});
  MakeButton(Root(page), "Page Button", onPage, {600, 300});
  Frames(1);
  std::map<std::string, bool> reachable;
  for (const ActiveButton& b : ActiveButtons()) reachable[b.name] = b.reachable;
  EXPECT_EQ(reachable, (std::map<std::string, bool>{{"Covered", false}, {"Free", true}, {"Page Button", true}}));
  Tap(ScreenCenter());
  EXPECT_EQ(covered, 0);
  EXPECT_EQ(onPage, 1);
}

TEST_F(PointerRoutingTest, NestedCanvasWithOverrideSortingDrawsAndHitsAboveItsParent) {
  Canvas& root = MakeCanvas("Root", 0);
  RectTransform& page = RectTransform::Create("Page", &Root(root));
  page.Stretch();
  auto& pageCanvas = page.GetGameObject().AddComponent<Canvas>();
  pageCanvas.overrideSorting = true;
  pageCanvas.sortingOrder = 5;
  page.GetGameObject().AddComponent<GraphicRaycaster>();
  int pageClicks = 0, rootClicks = 0;
  MakeButton(page, "PageButton", pageClicks);
  // Added after the page, so in hierarchy order it would be on top.
  MakeButton(Root(root), "RootButton", rootClicks);
  Frames(1);
  Tap(ScreenCenter());
  EXPECT_EQ(pageClicks, 1);
  EXPECT_EQ(rootClicks, 0);
  EXPECT_EQ(pageCanvas.EffectiveSortingOrder(), 5);
  EXPECT_FALSE(pageCanvas.IsRootCanvas());
}

TEST_F(PointerRoutingTest, ReleaseOutsideOrDragAwayIsNoClick) {
  Canvas& canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button& button = MakeButton(Root(canvas), "Button", clicks);
  Frames(1);
  const glm::vec2 c = ScreenCenter();

  Input::Queue({PointerEvent::Type::Down, c});
  Frames(1);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_FLOAT_EQ(RectTransform::Of(button.GetGameObject()).FeedbackScale(), button.pressedScale);
  Input::Queue({PointerEvent::Type::Move, c + glm::vec2(400.0f, 0.0f)});
  Input::Queue({PointerEvent::Type::Up, c + glm::vec2(400.0f, 0.0f)});
  Frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_FLOAT_EQ(RectTransform::Of(button.GetGameObject()).FeedbackScale(), 1.0f);
  EXPECT_EQ(button.GetComponent<Image>()->color, Color::White());

  // Pressed, then released back over it: a click.
  Input::Queue({PointerEvent::Type::Down, c});
  Frames(1);
  Input::Queue({PointerEvent::Type::Up, c + glm::vec2(20.0f, 0.0f)});
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, CanvasGroupAlphaAndInteractableReachTheChildren) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& panel = RectTransform::Create("Panel", &Root(canvas));
  panel.Stretch();
  auto& outer = panel.GetGameObject().AddComponent<CanvasGroup>();
  RectTransform& inner = RectTransform::Create("Inner", &panel);
  inner.Stretch();
  auto& innerGroup = inner.GetGameObject().AddComponent<CanvasGroup>();
  int clicks = 0;
  Button& button = MakeButton(inner, "Button", clicks);
  button.GetComponent<Image>()->color = Color(1, 1, 1, 0.8f);
  outer.alpha = 0.5f;
  innerGroup.alpha = 0.5f;
  Frames(1);

  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(button.GetGameObject()), 0.25f);
  const UIDrawList& list = UISystem::Get().BuildDrawList();
  ASSERT_FALSE(list.Vertices().empty());
  EXPECT_NEAR(list.Vertices().front().color.a, 0.8f * 0.25f, 1e-5f);

  outer.interactable = false;
  EXPECT_FALSE(button.IsInteractable());
  Tap(ScreenCenter());
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(UIInput::IsPointerOverUI());
  outer.interactable = true;
  Tap(ScreenCenter());
  EXPECT_EQ(clicks, 1);

  // Not blocking: the pointer passes through the whole subtree.
  innerGroup.blocksRaycasts = false;
  Tap(ScreenCenter());
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(UIInput::IsPointerOverUI());

  // Alpha 0 hides it from drawing.
  innerGroup.blocksRaycasts = true;
  outer.alpha = 0.0f;
  EXPECT_TRUE(UISystem::Get().BuildDrawList().Vertices().empty());
}

TEST_F(PointerRoutingTest, EventTriggerAndMaskedChildren) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& view = MakeBox(Root(canvas), "View", {400, 400});
  view.GetGameObject().AddComponent<RectMask>();
  // Half of this item sticks out below the view.
  RectTransform& item = MakeBox(view, "Item", {400, 200}, {0, -200});
  auto& trigger = item.GetGameObject().AddComponent<EventTrigger>();
  std::vector<EventTriggerType> seen;
  for (auto type : {EventTriggerType::PointerDown, EventTriggerType::PointerUp, EventTriggerType::PointerClick}) {
    trigger.AddListener(type, [&seen, type](const PointerEventData&) { seen.push_back(type); });
  }
  Frames(1);
  const glm::vec2 c = ScreenCenter();
  Tap(c + glm::vec2(0.0f, 150.0f));  // inside the view, on the visible half
  EXPECT_EQ(seen, (std::vector{EventTriggerType::PointerDown, EventTriggerType::PointerUp,
                               EventTriggerType::PointerClick}));
  seen.clear();
  Tap(c + glm::vec2(0.0f, 250.0f));  // on the clipped half: nothing
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(UIInput::IsPointerOverUI());
}

TEST_F(PointerRoutingTest, DestroyedButtonDuringItsClickIsSafe) {
  Canvas& canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button& button = MakeButton(Root(canvas), "Button", clicks);
  button.onClick.Add([&button] { GameObject::Destroy(&button.GetGameObject()); });
  Frames(1);
  Tap(ScreenCenter());
  EXPECT_EQ(clicks, 1);
  Frames(1);
  EXPECT_FALSE(UIInput::IsPointerOverUI(ScreenCenter()));
  Tap(ScreenCenter());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
