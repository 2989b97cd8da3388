#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class LayoutTest : public ui_testing::UITest {};

struct ScreenCase {
  int width;
  int height;
  float match;
  float scale;         // pixels per canvas unit
  glm::vec2 canvas;    // canvas size in units
};

TEST_F(LayoutTest, ScalerMatchesWidthOnPhonesAndHeightOnTablets) {
  const ScreenCase cases[] = {
      {1080, 2340, 0.0f, 1.0f, {1080.0f, 2340.0f}},                 // tall phone keeps the width
      {1536, 2048, 1.0f, 2048.0f / 1920.0f, {1440.0f, 1920.0f}},    // 3:4 tablet keeps the height
      {540, 960, 0.0f, 0.5f, {1080.0f, 1920.0f}},                   // same shape, half the pixels
      {1536, 2048, 0.5f, std::sqrt(1536.0f / 1080.0f * 2048.0f / 1920.0f), {0.0f, 0.0f}},
  };
  for (const ScreenCase& c : cases) {
    Screen::SetSize(c.width, c.height);
    Canvas& canvas = MakeCanvas("Canvas", 0, c.match);
    Frames(1);
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
    const Rect rect = Root(canvas).GetRect();
    if (c.canvas.x > 0.0f) {
      EXPECT_NEAR(rect.width, c.canvas.x, 0.01f);
      EXPECT_NEAR(rect.height, c.canvas.y, 0.01f);
    }
    GameObject::Destroy(&canvas.GetGameObject());
    Frames(1);
  }
}

TEST_F(LayoutTest, AnchoredRectanglesFollowTheCanvasUnderBothMatchFactors) {
  struct Case {
    int width, height;
    float match;
  };
  for (const Case& c : {Case{1080, 2340, 0.0f}, Case{1536, 2048, 1.0f}}) {
    Screen::SetSize(c.width, c.height);
    Canvas& canvas = MakeCanvas("Canvas", 0, c.match);
    RectTransform& root = Root(canvas);
    // A button in the top-right corner, 20 in and 30 down.
    RectTransform& corner = RectTransform::Create("Corner", &root);
    corner.Place({1.0f, 1.0f}, {200.0f, 100.0f}, {-20.0f, -30.0f});
    // A bottom panel stretched across with margins of 40, 300 high.
    RectTransform& bottom = RectTransform::Create("Bottom", &root);
    bottom.SetAnchorMin({0.0f, 0.0f});
    bottom.SetAnchorMax({1.0f, 0.0f});
    bottom.SetPivot({0.5f, 0.0f});
    bottom.SetSizeDelta({-80.0f, 300.0f});
    // A full-screen page inset by 10 on every side, and a child centred in it.
    RectTransform& page = RectTransform::Create("Page", &root);
    page.Stretch(10.0f, 10.0f, 10.0f, 10.0f);
    RectTransform& centre = RectTransform::Create("Centre", &page);
    centre.SetSizeDelta({100.0f, 50.0f});
    centre.SetAnchoredPosition({0.0f, 25.0f});
    centre.GetTransform().SetLocalPosition({0.0f, 0.0f, -3.0f});
    Frames(1);

    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const Rect canvasRect = root.GetRect();
    const float W = canvasRect.width, H = canvasRect.height;
    EXPECT_EQ(corner.GetRect(), Rect(W - 220.0f, H - 130.0f, 200.0f, 100.0f));
    EXPECT_EQ(bottom.GetRect(), Rect(40.0f, 0.0f, W - 80.0f, 300.0f));
    EXPECT_EQ(page.GetRect(), Rect(10.0f, 10.0f, W - 20.0f, H - 20.0f));
    EXPECT_NEAR(centre.GetRect().Center().x, W * 0.5f, 1e-3f);
    EXPECT_NEAR(centre.GetRect().Center().y, H * 0.5f + 25.0f, 1e-3f);
    // The Transform follows: local position is the pivot's offset from the parent's pivot.
    EXPECT_NEAR(centre.GetTransform().LocalPosition().y, 25.0f, 1e-3f);
    EXPECT_FLOAT_EQ(centre.GetTransform().LocalPosition().z, -3.0f);  // z is left to the object

    // On screen: canvas units times the scale, y flipped to top-left origin.
    const float s = canvas.ScaleFactor();
    const Rect screen = corner.ScreenRect();
    EXPECT_NEAR(screen.x, (W - 220.0f) * s, 0.01f);
    EXPECT_NEAR(screen.y, 30.0f * s, 0.01f);
    EXPECT_NEAR(screen.XMax(), c.width - 20.0f * s, 0.01f);

    GameObject::Destroy(&canvas.GetGameObject());
    Frames(1);
  }
}

TEST_F(LayoutTest, TransformScaleShrinksTheDrawnRectAboutThePivot) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& box = MakeBox(Root(canvas), "Box", {200.0f, 100.0f});
  box.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
  Frames(1);
  const Rect screen = box.ScreenRect();
  EXPECT_NEAR(screen.width, 100.0f, 1e-3f);
  EXPECT_NEAR(screen.Center().x, 540.0f, 1e-3f);
  EXPECT_NEAR(screen.Center().y, 960.0f, 1e-3f);
  // The layout rectangle itself is unscaled.
  EXPECT_EQ(box.GetRect().width, 200.0f);
}

TEST_F(LayoutTest, SafeAreaOfTheDevelopmentNotch) {
  Screen::SetSize(1080, 2340);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 2340));
  Screen::SetFakeNotch(true);
  const Rect safe = Screen::SafeArea();
  EXPECT_GT(safe.y, 0.0f);
  EXPECT_LT(safe.YMax(), 2340.0f);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
  Screen::SetSafeArea(Rect(0, 80, 1080, 2200));
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 80, 1080, 2200));
  Screen::SetSize(2340, 1080);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
}

TEST_F(LayoutTest, TheBrowsersInsetsFollowTheScreenSize) {
  // A phone's page: a notch of 120 pixels on top, a home indicator of 60 below.
  Screen::SetSize(1080, 2400);
  Screen::SetInsets({120.0f, 0.0f, 60.0f, 0.0f});
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 60, 1080, 2220));
  // The canvas grows before the page reports again: the insets still hold.
  Screen::SetSize(1080, 2520);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 60, 1080, 2340));
  // Turned sideways, the notch on the left; a negative inset is none.
  Screen::SetSize(2400, 1080);
  Screen::SetInsets({-5.0f, 0.0f, 40.0f, 110.0f});
  EXPECT_EQ(Screen::SafeArea(), Rect(110, 40, 2290, 1040));
  // Insets larger than a shrunken screen leave an empty area, never a negative one.
  Screen::SetSize(100, 100);
  Screen::SetInsets({80.0f, 0.0f, 80.0f, 0.0f});
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 80, 100, 0));
  // A test's fixed area still wins.
  Screen::SetSafeArea(Rect(0, 10, 100, 80));
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 10, 100, 80));
}

}  // namespace
