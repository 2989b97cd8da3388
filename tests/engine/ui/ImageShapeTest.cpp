// A shape's picture follows its element's size at rest: a circle popping in
// from nothing makes a few pictures, none smaller than what it is drawn at,
// and at rest exactly its drawn size.
#include <gtest/gtest.h>

#include <set>

#include "engine/image/Picture.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class ImageShapeTest : public ui_testing::UITest {
 protected:
  // The picture the box's circle is drawn with, after one frame at `scale`.
  const Picture* DrawnAt(RectTransform& box, float scale) {
    box.GetTransform().SetLocalScale({scale, scale, 1.0f});
    Frames(1);
    UISystem::Get().BuildDrawList();
    const auto& batches = UISystem::Get().DrawList().Batches();
    return batches.empty() ? nullptr : batches.back().picture;
  }
};

TEST_F(ImageShapeTest, APopMakesAFewPicturesNoneDrawnLargerThanItself) {
  Screen::SetSize(540, 960);
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& box = MakeBox(Root(canvas), "Dot", {400, 400});
  box.GetGameObject().GetComponent<Image>()->shape = Image::Shape::Circle;

  std::set<const Picture*> pictures;
  for (int frame = 1; frame <= 60; ++frame) {
    const float scale = frame / 60.0f;
    const Picture* picture = DrawnAt(box, scale);
    ASSERT_NE(picture, nullptr);
    pictures.insert(picture);
    EXPECT_GE(picture->Width() + 1.0f, box.ScreenRect().width) << "scale " << scale;
  }
  EXPECT_LE(pictures.size(), 8u);
  const Picture* atRest = DrawnAt(box, 1.0f);
  EXPECT_NEAR(atRest->Width(), box.ScreenRect().width, 1.0f);
}

}  // namespace
