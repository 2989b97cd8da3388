#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

// A 1000 x 800 view in the middle of the screen with a 1000 x 3000 list
// whose top starts at the view's top.
class ScrollRectTest : public ui_testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Canvas& canvas = MakeCanvas("Canvas");
    view = &MakeBox(Root(canvas), "View", {1000, 800});
    view->GetGameObject().AddComponent<RectMask>();
    content = &RectTransform::Create("Content", view);
    content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({1000, 3000});
    scroll = &view->GetGameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    Frames(1);
  }

  // Drags from the centre by `distance` pixels (screen y down) in `steps` frames.
  void Drag(float distance, int steps, bool release = true) {
    const glm::vec2 start = ScreenCenter();
    Input::Queue({PointerEvent::Type::Down, start});
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      Input::Queue({PointerEvent::Type::Move, start + glm::vec2(0.0f, distance * i / steps)});
      Frames(1);
    }
    if (release) {
      Input::Queue({PointerEvent::Type::Up, start + glm::vec2(0.0f, distance)});
      Frames(1);
    }
  }

  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, InertiaCarriesTheListOnAndDecelerates) {
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
  // A quick upward swipe: the finger moves up, the list follows it up.
  Drag(-600.0f, 6);
  const float released = content->AnchoredPosition().y;
  EXPECT_GT(released, 400.0f);
  const float speed = scroll->Velocity().y;
  EXPECT_GT(speed, 1000.0f);

  Frames(10);
  EXPECT_GT(content->AnchoredPosition().y, released + 50.0f);
  EXPECT_LT(scroll->Velocity().y, speed);
  Frames(300);
  EXPECT_EQ(scroll->Velocity().y, 0.0f);
  const float rest = content->AnchoredPosition().y;
  Frames(10);
  EXPECT_EQ(content->AnchoredPosition().y, rest);
  EXPECT_LE(rest, 2200.0f + 0.5f);  // never rests past the far end
  EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, PulledPastTheEndItSpringsBack) {
  // Downward pull at the top: nothing above, so it rubber-bands.
  Drag(500.0f, 5, false);
  const float pulled = content->AnchoredPosition().y;
  EXPECT_LT(pulled, -20.0f);
  EXPECT_GT(pulled, -500.0f);  // follows the finger less than one to one
  EXPECT_NE(scroll->Overshoot().y, 0.0f);
  Input::Queue({PointerEvent::Type::Up, ScreenCenter() + glm::vec2(0.0f, 500.0f)});
  Frames(1);
  Frames(6);
  EXPECT_GT(content->AnchoredPosition().y, pulled);  // on its way back
  Frames(60);
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.05f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
  EXPECT_EQ(scroll->Velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionAndClampedMovement) {
  scroll->SetVerticalNormalizedPosition(0.0f);
  Frames(1);
  EXPECT_NEAR(content->AnchoredPosition().y, 2200.0f, 0.01f);
  EXPECT_NEAR(content->GetRect().y, view->GetRect().y, 0.01f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  Frames(1);
  EXPECT_NEAR(content->AnchoredPosition().y, 1100.0f, 0.01f);

  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->SetVerticalNormalizedPosition(1.0f);
  Frames(1);
  Drag(500.0f, 5);
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.01f);
}

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsWithoutClicking) {
  RectTransform& item = MakeBox(*content, "Item", {1000, 3000});
  int clicks = 0;
  item.GetGameObject().AddComponent<Button>().onClick.Add([&clicks] { ++clicks; });
  Frames(1);
  Drag(-300.0f, 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(content->AnchoredPosition().y, 200.0f);
  Tap(ScreenCenter());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
