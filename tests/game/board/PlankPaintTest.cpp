#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BoardFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/OutlineGeometry.h"
#include "game/board/PlankPaint.h"
#include "game/board/PlankShape.h"

namespace {

using Brakmor::PlankPaint;
using Brakmor::PlankPattern;
using Brakmor::PlankShape;
using Brakmor::PlankType;
using engine::Color;

const Color GREY(0.5f, 0.5f, 0.5f);

// Only the bevel shapes the surface: no grain, no side light, no outline.
Brakmor::PlankLook BevelOnly() {
  Brakmor::PlankLook look;
  look.grainStrength = 0.0f;
  look.lightStrength = 0.0f;
  look.outlineColor.a = 0.0f;
  return look;
}

PlankPaint PaintOf(PlankType type, const Brakmor::PlankLook& look, std::vector<Color> colors = {},
                   std::vector<PlankPattern> patterns = {}) {
  const PlankShape& shape = PlankShape::Of(type);
  return PlankPaint(look, type, 1.0f, std::make_shared<Brakmor::EdgeField>(shape.paths, shape.holeSpots, 0.2f),
                    std::move(colors), std::move(patterns));
}

Color At(const PlankPaint& paint, glm::vec2 p, Color base = GREY) {
  Color out;
  paint.ShadeRow(p, {0.01f, 0.0f}, 1, base, &out);
  return out;
}

TEST(PlankPaintTest, EdgesFacingTheLightAreLighterAndTheOthersDarker) {
  const PlankPaint paint = PaintOf(PlankType::Normal_size_3, BevelOnly());
  const float half = PlankShape::PLANK_THICKNESS / 2.0f;
  // Between two hole spots, so only the plank's own edges are near.
  const float middle = At(paint, {0.0f, 0.0f}).r;
  const float top = At(paint, {0.0f, half - 0.02f}).r;
  const float bottom = At(paint, {0.0f, -half + 0.02f}).r;
  EXPECT_FLOAT_EQ(middle, GREY.r);
  EXPECT_GT(top, middle + 0.1f);
  EXPECT_LT(bottom, middle - 0.1f);
  // The colour's alpha is kept (a fading plank fades whole).
  EXPECT_FLOAT_EQ(At(paint, {0.0f, half - 0.02f}, GREY.WithAlpha(0.4f)).a, 0.4f);
}

// The largest change of shade between neighbouring points a little apart,
// anywhere on the plank away from its hole spots.
float LargestStep(PlankType type) {
  const PlankShape& shape = PlankShape::Of(type);
  const PlankPaint paint = PaintOf(type, BevelOnly());
  constexpr float STEP = 0.005f;
  float worst = 0.0f;
  for (float y = shape.min.y; y <= shape.max.y; y += STEP) {
    for (float x = shape.min.x; x + STEP <= shape.max.x; x += STEP) {
      const glm::vec2 a{x, y};
      const glm::vec2 b{x + STEP, y};
      if (!shape.Contains(a, 0.0f) || !shape.Contains(b, 0.0f)) continue;
      bool nearSpot = false;
      for (glm::vec2 spot : shape.holeSpots) nearSpot = nearSpot || glm::length(a - spot) < 0.25f;
      if (!nearSpot) worst = std::max(worst, std::fabs(At(paint, a).r - At(paint, b).r));
    }
  }
  return worst;
}

// The bevel runs round the L's inner elbow as one surface: nowhere does its
// shade jump more than along a straight plank's edges.
TEST(PlankPaintTest, TheLPlankShadesWithoutASeamAtItsElbow) {
  const float straight = LargestStep(PlankType::Normal_size_3);
  EXPECT_GT(straight, 0.0f);
  EXPECT_LT(LargestStep(PlankType::Custom_shape_L), straight * 1.25f);
}

// How much the shade changes over 0.2 units from `p` in steps along `d`.
float Variation(const PlankPaint& paint, glm::vec2 p, glm::vec2 d) {
  float sum = 0.0f;
  for (int k = 0; k < 20; ++k) sum += std::fabs(At(paint, p + d * (0.01f * k)).r - At(paint, p + d * (0.01f * (k + 1))).r);
  return sum;
}

// Wood grain varies slowly along the grain and quickly across it: on an L
// it runs along the leg in the leg and along the foot in the foot; on a ring
// it runs one way throughout.
TEST(PlankPaintTest, GrainRunsAlongEachArm) {
  Brakmor::PlankLook look = BevelOnly();
  look.bevelStrength = 0.0f;
  look.grainStrength = 0.5f;
  const glm::vec2 x{1.0f, 0.0f}, y{0.0f, 1.0f};
  // The L's spots: the corner, the foot's end, then up the leg.
  const std::vector<glm::vec2>& spots = PlankShape::Of(PlankType::Custom_shape_L).holeSpots;
  const PlankPaint l = PaintOf(PlankType::Custom_shape_L, look);
  const glm::vec2 foot = (spots[0] + spots[1]) * 0.5f - glm::vec2(0.1f);
  const glm::vec2 leg = (spots[2] + spots[3]) * 0.5f - glm::vec2(0.1f);
  EXPECT_LT(Variation(l, foot, x) * 2.0f, Variation(l, foot, y));
  EXPECT_LT(Variation(l, leg, y) * 2.0f, Variation(l, leg, x));
  // The donut is wider than tall by nothing: its grain runs along x at the
  // top of the ring and at its side alike.
  const PlankPaint donut = PaintOf(PlankType::Custom_size_Donut, look);
  EXPECT_LT(Variation(donut, {-0.1f, 0.73f}, x) * 2.0f, Variation(donut, {-0.1f, 0.73f}, y));
  EXPECT_LT(Variation(donut, {0.73f, -0.1f}, x) * 2.0f, Variation(donut, {0.73f, -0.1f}, y));
}

TEST(PlankPaintTest, EachLayerCarriesItsOwnPattern) {
  const Color plain(0.9f, 0.8f, 0.2f);
  const Color striped(0.1f, 0.3f, 0.7f);
  const Color dotted(0.7f, 0.2f, 0.1f);
  const PlankPaint patterned = PaintOf(PlankType::Custom_shape_Square_big, BevelOnly(), {plain, striped, dotted},
                                       {PlankPattern::Plain, PlankPattern::Stripes, PlankPattern::Dots});
  const PlankPaint unpatterned = PaintOf(PlankType::Custom_shape_Square_big, BevelOnly());
  EXPECT_EQ(patterned.PatternFor(plain), PlankPattern::Plain);
  EXPECT_EQ(patterned.PatternFor(striped), PlankPattern::Stripes);
  EXPECT_EQ(patterned.PatternFor(dotted), PlankPattern::Dots);
  EXPECT_EQ(patterned.PatternFor(Color(0.3f, 0.3f, 0.3f)), PlankPattern::Plain);
  // The share of the square where the pattern changes the plank's look.
  auto marked = [&](Color base) {
    int changed = 0, all = 0;
    for (float y = -1.0f; y <= 1.0f; y += 0.02f) {
      for (float x = -1.0f; x <= 1.0f; x += 0.02f) {
        ++all;
        if (std::fabs(At(patterned, {x, y}, base).r - At(unpatterned, {x, y}, base).r) > 0.1f) ++changed;
      }
    }
    return static_cast<float>(changed) / static_cast<float>(all);
  };
  EXPECT_EQ(marked(plain), 0.0f);
  EXPECT_GT(marked(striped), 0.2f);
  EXPECT_GT(marked(dotted), 0.1f);
}

class PlankTemplateTest : public board_tests::BoardTest {};

// Every skin draws a hole at each hole spot of each plank, used or not.
TEST_F(PlankTemplateTest, EveryHoleSpotOfEveryPlankIsDrawn) {
  for (const Brakmor::PlankSkinData& skin : skins.Skins()) {
    for (const Brakmor::PlankData& plank : skin.PlanksSkinData().Planks()) {
      const engine::Transform* spot = plank.Template()->GetTransform().Find("Spot");
      ASSERT_NE(spot, nullptr) << skin.ID();
      const auto* sprite = spot->GetGameObject().GetComponent<engine::SpriteRenderer>();
      ASSERT_NE(sprite, nullptr);
      std::vector<engine::Path2D> circles;
      sprite->GetShape().AppendPaths(100.0f, circles);
      ASSERT_EQ(circles.size(), PlankShape::Of(plank.Shape()).holeSpots.size()) << skin.ID();
      for (size_t i = 0; i < circles.size(); ++i) {
        glm::vec2 centre(0.0f);
        for (glm::vec2 p : circles[i]) centre += p / static_cast<float>(circles[i].size());
        const glm::vec2 spotAt = PlankShape::Of(plank.Shape()).holeSpots[i] * plank.ScaleFactor();
        EXPECT_LT(glm::length(centre - spotAt), 1e-3f) << skin.ID();
      }
    }
  }
}

// Only the shadow and the plank's side below its lower edge reach outside
// its outline: nothing drawn on the face overhangs (a corner or an elbow).
TEST_F(PlankTemplateTest, NothingOnAPlankFaceReachesOutsideItsOutline) {
  for (const Brakmor::PlankData& plank : skins.GetSkinData(0)->PlanksSkinData().Planks()) {
    const PlankShape& shape = PlankShape::Of(plank.Shape());
    std::vector<engine::SpriteRenderer*> sprites;
    plank.Template()->GetComponentsInChildren(sprites, true);
    for (const engine::SpriteRenderer* sprite : sprites) {
      const std::string& name = sprite->GetGameObject().Name();
      if (name == "Shadow" || name == "Edge") continue;
      const glm::mat4 toPlank = sprite->GetTransform().LocalToWorld();
      std::vector<engine::Path2D> paths;
      sprite->GetShape().AppendPaths(100.0f, paths);
      for (const engine::Path2D& path : paths) {
        for (glm::vec2 p : path) {
          const glm::vec2 at = glm::vec2(toPlank * glm::vec4(p, 0.0f, 1.0f)) / plank.ScaleFactor();
          float gap = 1e9f;
          for (const engine::Path2D& edge : shape.paths) {
            for (size_t i = 0, j = edge.size() - 1; i < edge.size(); j = i++) {
              gap = std::min(gap, Brakmor::DistanceToSegment(at, edge[j], edge[i]));
            }
          }
          EXPECT_TRUE(shape.Contains(at) || gap < 0.01f) << engine::EnumNames<PlankType>::names[static_cast<size_t>(plank.Type())] << " " << name << " at " << at.x << ", " << at.y;
        }
      }
    }
  }
}

}  // namespace
