#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/SpriteGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldPainter.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::Shape;

// The two ways of placing pictures (turned quads for a graphics card,
// upright pictures baked as they lie for SDL's software renderer) draw the
// same world, up to the edges' anti-aliasing.
class WorldPainterTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject& o = *engine::GameObject::Create("camera");
    o.GetTransform().SetPosition({0, 0, -10});
    auto& camera = o.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5);
    camera.SetBackgroundColor(Color(0, 0, 1));
  }

  // Runs `use` with a painter over a 200 × 200 picture of the world, 20
  // pixels a unit, and answers the picture.
  template <class Use>
  std::vector<std::uint8_t> Paint(bool turnsTextures, Use&& use) {
    std::vector<std::uint8_t> pixels(200 * 200 * 4);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 200, 200, 32, 200 * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      engine::TextureCache textures(renderer);
      engine::WorldPainter painter(renderer, textures, turnsTextures);
      if constexpr (std::is_invocable_v<Use, engine::WorldPainter&, engine::TextureCache&>) {
        use(painter, textures);
      } else {
        use(painter);
      }
      SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
  }

  // One frame of the world, drawn whole.
  std::vector<std::uint8_t> Draw(bool turnsTextures) {
    return Paint(turnsTextures, [](engine::WorldPainter& painter) {
      engine::DirtyRegion changed;
      painter.Prepare(engine::Camera::Main(), 200, 200, false, changed);
      EXPECT_EQ(changed.Rects().size(), 1u);
      EXPECT_EQ(changed.Rects()[0].w, 200);
      painter.Draw(changed.Rects()[0]);
      EXPECT_EQ(painter.PieceCount(), 2u);
    });
  }
};

TEST_F(WorldPainterTest, TurnedQuadsAndUprightPicturesDrawTheSameWorld) {
  engine::GameObject& plank = *engine::GameObject::Create("plank");
  plank.GetTransform().SetEulerAngles({0, 0, 30});
  plank.AddComponent<engine::SpriteGroup>();
  engine::GameObject& body = *engine::GameObject::Create("body", &plank.GetTransform());
  auto& sprite = body.AddComponent<engine::SpriteRenderer>();
  sprite.SetShape(Shape::RoundedRect({7, 2}, 0.5f));
  sprite.SetColor(Color(0, 1, 0));
  sprite.SetMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
  engine::GameObject& hole = *engine::GameObject::Create("hole", &plank.GetTransform());
  hole.GetTransform().SetLocalPosition({2.5f, 0, 0});
  auto& mask = hole.AddComponent<engine::SpriteMask>();
  mask.SetShape(Shape::Circle(0.6f));
  mask.SetFrontSortingOrder(0);
  mask.SetBackSortingOrder(-1);
  engine::GameObject& shadow = *engine::GameObject::Create("shadow");
  shadow.GetTransform().SetPosition({-3, 3, 0});
  auto& lone = shadow.AddComponent<engine::SpriteRenderer>();
  lone.SetShape(Shape::Circle(1));
  lone.SetColor(Color(1, 0, 0, 0.5f));
  lone.SetSortingOrder(1);
  Frames(1);

  const std::vector<std::uint8_t> upright = Draw(false);
  const std::vector<std::uint8_t> turned = Draw(true);
  long differing = 0;
  for (size_t i = 0; i < upright.size(); i += 4) {
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(upright[i + c] - turned[i + c]));
    if (most > 40) ++differing;
  }
  // Only along edges: well under the length of every outline in pixels.
  EXPECT_LT(differing, 400);
  const auto at = [](const std::vector<std::uint8_t>& p, glm::vec2 world) {
    const size_t i = (static_cast<size_t>(100 - world.y * 20) * 200 + static_cast<size_t>(100 + world.x * 20)) * 4;
    return Color(p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f);
  };
  const glm::vec2 holeCentre{2.5f * std::cos(0.5236f), 2.5f * std::sin(0.5236f)};
  for (const auto* picture : {&upright, &turned}) {
    EXPECT_EQ(at(*picture, {0, 0}), Color(0, 1, 0));
    EXPECT_EQ(at(*picture, holeCentre), Color(0, 0, 1));  // the hole shows the background
    EXPECT_NEAR(at(*picture, {-3, 3}).r, 0.5f, 0.02f);
  }
}

// A piece baked upright is held only by its texture: long after it was
// last drawn (nothing changed), drawing it again shows it as it was.
TEST_F(WorldPainterTest, AnUprightPieceLongUndrawnIsDrawnTheSameAgain) {
  engine::GameObject& board = *engine::GameObject::Create("board");
  auto& sprite = board.AddComponent<engine::SpriteRenderer>();
  sprite.SetShape(Shape::RoundedRect({6, 4}, 0.5f));
  sprite.SetColor(Color(0, 1, 0));
  Frames(1);
  const SDL_Rect all{0, 0, 200, 200};
  const auto drawOnce = [&](engine::WorldPainter& painter) {
    engine::DirtyRegion changed;
    painter.Prepare(engine::Camera::Main(), 200, 200, false, changed);
    painter.Draw(all);
  };
  const std::vector<std::uint8_t> first = Paint(false, drawOnce);
  const std::vector<std::uint8_t> again = Paint(false, [&](engine::WorldPainter& painter, engine::TextureCache& textures) {
    drawOnce(painter);
    for (int i = 0; i < 300; ++i) {
      engine::DirtyRegion none;
      painter.Prepare(engine::Camera::Main(), 200, 200, false, none);
      EXPECT_TRUE(none.Rects().empty());
      textures.EndFrame();
    }
    EXPECT_EQ(textures.Count(), 1u);
    painter.Draw(all);
    EXPECT_EQ(painter.BakeCount(), 1u);
  });
  EXPECT_EQ(again, first);
}

// A particle shrinking away and fluttering over sixty frames: a plain lone
// sprite is baked again whenever its size on screen changes, a stretchable
// one only when it has shrunk to under a quarter of the size it was baked at.
TEST_F(WorldPainterTest, AStretchableSpriteIsSqueezedRatherThanBakedAgainAsItShrinks) {
  for (const bool stretchable : {false, true}) {
    engine::GameObject& piece = *engine::GameObject::Create("piece");
    auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
    sprite.SetShape(Shape::RoundedRect({1, 1}, 0.1f));
    sprite.SetStretchable(stretchable);
    Paint(false, [&](engine::WorldPainter& painter) {
      for (int frame = 0; frame < 60; ++frame) {
        const float left = 1.0f - frame / 80.0f;  // down to a quarter of its size
        piece.GetTransform().SetLocalScale({left * std::fabs(std::cos(frame * 0.3f)), left, 1.0f});
        piece.GetTransform().SetEulerAngles({0, 0, frame * 6.0f});
        engine::DirtyRegion changed;
        painter.Prepare(engine::Camera::Main(), 200, 200, false, changed);
        for (const SDL_Rect& area : changed.Rects()) painter.Draw(area);
      }
      if (stretchable) {
        EXPECT_EQ(painter.BakeCount(), 1u);
      } else {
        EXPECT_GT(painter.BakeCount(), 50u);
      }
    });
    engine::GameObject::Destroy(&piece);
    Frames(1);
  }
}

}  // namespace
