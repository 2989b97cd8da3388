#include <gtest/gtest.h>

#include "engine/image/Picture.h"
#include "engine/render/SpriteBaker.h"

namespace {

using engine::Color;

// Red where the sprite's own x is negative, blue elsewhere; the alpha of
// the sprite's colour is kept.
class HalvesPaint : public engine::Paint {
 public:
  void ShadeRow(glm::vec2 from, glm::vec2 step, int count, const Color& base, Color* out) const override {
    for (int k = 0; k < count; ++k) {
      const glm::vec2 at = from + static_cast<float>(k) * step;
      out[k] = at.x < 0.0f ? Color(1, 0, 0, base.a) : Color(0, 0, 1, base.a);
    }
  }
};

// A 4 × 2 unit rectangle at 10 pixels a unit, turned as `toPiece` says.
engine::Picture BakeHalves(const engine::Affine2D& toPiece) {
  const engine::Shape rect = engine::Shape::Polygon({{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}});
  const HalvesPaint paint;
  engine::BakeLayer layer;
  layer.sprite = {&rect, toPiece};
  layer.color = Color(1, 1, 1, 1);
  layer.paint = &paint;
  engine::SpriteBaker baker;
  engine::Picture picture(1, 1);
  baker.Bake({layer}, {}, engine::Affine2D{10, 0, 0, -10, 0, 0}, picture);
  return picture;
}

TEST(SpriteBakerTest, APaintColoursEachPixelFromWhereItLiesInTheSprite) {
  const engine::Picture upright = BakeHalves({});
  const int midY = upright.Height() / 2;
  EXPECT_EQ(upright.GetPixel(5, midY), Color(1, 0, 0, 1));
  EXPECT_EQ(upright.GetPixel(upright.Width() - 6, midY), Color(0, 0, 1, 1));
  // Turned half a turn in the piece, the sprite's left half lies on the right.
  const engine::Picture turned = BakeHalves({-1, 0, 0, -1, 0, 0});
  EXPECT_EQ(turned.GetPixel(5, midY), Color(0, 0, 1, 1));
  EXPECT_EQ(turned.GetPixel(turned.Width() - 6, midY), Color(1, 0, 0, 1));
}

}  // namespace
