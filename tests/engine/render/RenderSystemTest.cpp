#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/SpriteGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using engine::Color;
using engine::Shape;

// A 100 × 100 picture of the square from -5 to 5: 10 pixels a unit, world
// (x, y) at pixel (50 + 10 x, 50 - 10 y).
class RenderSystemTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(*engine, std::make_unique<engine::SoftwareBackend>(100, 100));
    engine::GameObject& o = *engine::GameObject::Create("camera");
    o.GetTransform().SetPosition({0, 0, -10});
    auto& camera = o.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5);
    camera.SetBackgroundColor(Color::Black());
  }
  void TearDown() override {
    renderer.reset();
    EngineTest::TearDown();
  }

  engine::SpriteRenderer& Sprite(Shape shape, Color color, int order, glm::vec2 at = glm::vec2(0.0f)) {
    engine::GameObject& o = *engine::GameObject::Create("sprite");
    o.GetTransform().SetPosition({at, 0});
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.SetShape(std::move(shape));
    s.SetColor(color);
    s.SetSortingOrder(order);
    return s;
  }
  engine::SpriteMask& Mask(Shape shape, int front, int back, glm::vec2 at) {
    engine::GameObject& o = *engine::GameObject::Create("mask");
    o.GetTransform().SetPosition({at, 0});
    auto& m = o.AddComponent<engine::SpriteMask>();
    m.SetShape(std::move(shape));
    m.SetFrontSortingOrder(front);
    m.SetBackSortingOrder(back);
    return m;
  }
  // A plank as the game builds one: a group with a body cut by a hole mask
  // of its own (a child) and the hole's outline drawn over it.
  engine::GameObject& Plank(Color color, int order, glm::vec2 at) {
    engine::GameObject& root = *engine::GameObject::Create("plank");
    root.GetTransform().SetPosition({at, 0});
    root.AddComponent<engine::SpriteGroup>();
    auto add = [&](const char* name, Shape shape, Color c, int o) -> engine::SpriteRenderer& {
      engine::GameObject& part = *engine::GameObject::Create(name, &root.GetTransform());
      auto& s = part.AddComponent<engine::SpriteRenderer>();
      s.SetShape(std::move(shape));
      s.SetColor(c);
      s.SetSortingOrder(o);
      return s;
    };
    add("body", Shape::RoundedRect({6, 1.4f}, 0.3f), color, order)
        .SetMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
    engine::GameObject& hole = *engine::GameObject::Create("hole", &root.GetTransform());
    hole.GetTransform().SetLocalPosition({2, 0, 0});
    auto& mask = hole.AddComponent<engine::SpriteMask>();
    mask.SetShape(Shape::Circle(0.4f));
    mask.SetFrontSortingOrder(order);
    mask.SetBackSortingOrder(order - 1);
    auto& ring = *engine::GameObject::Create("outline", &hole.GetTransform());
    auto& outline = ring.AddComponent<engine::SpriteRenderer>();
    outline.SetShape(Shape::Ring(0.55f, 0.4f));
    outline.SetColor(Color::White());
    outline.SetSortingOrder(order + 1);
    return root;
  }
  std::uint64_t Bakes() const { return renderer->World() ? renderer->World()->BakeCount() : 0; }

  Color At(glm::vec2 world) {
    Frames(1);
    const engine::PixelBuffer* frame = renderer->Backend().LastFrame();
    return frame->PixelAt(static_cast<int>(50 + world.x * 10), static_cast<int>(50 - world.y * 10));
  }

  std::unique_ptr<engine::RenderSystem> renderer;
};

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

TEST_F(RenderSystemTest, HigherSortingOrderDrawsOnTopAndEqualOrdersKeepCreationOrder) {
  Sprite(Shape::RoundedRect({4, 4}, 0), GREEN, 5);
  Sprite(Shape::Circle(1), RED, 1);  // made later, drawn below
  Sprite(Shape::RoundedRect({2, 2}, 0), BLUE, 5, {2, 0});  // same order, made later: on top
  EXPECT_EQ(At({0, 0}), GREEN);
  EXPECT_EQ(At({1.5f, 0}), BLUE);
  EXPECT_EQ(At({-4, -4}), Color::Black());
}

TEST_F(RenderSystemTest, ColourAlphaBlendsOverWhatIsBelow) {
  Sprite(Shape::RoundedRect({4, 4}, 0), Color(1, 1, 1), 0);
  Sprite(Shape::RoundedRect({4, 4}, 0), Color(0, 0, 0, 0.5f), 1);
  const Color c = At({0.05f, 0.05f});
  EXPECT_NEAR(c.r, 0.5f, 0.01f);
}

TEST_F(RenderSystemTest, HoleMasksCutOnlyTheirOwnPlank) {
  // Board (order -10), a lower plank (0) and an upper plank (2) with a hole
  // whose mask has front 2, back 1; the upper plank's hole outline (3) is not cut.
  Sprite(Shape::RoundedRect({10, 10}, 0), BLUE, -10);
  Sprite(Shape::RoundedRect({6, 1}, 0), GREEN, 0, {0, 1}).SetMaskInteraction(
      engine::MaskInteraction::VisibleOutsideMask);
  Sprite(Shape::RoundedRect({1, 6}, 0), RED, 2).SetMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
  Mask(Shape::Circle(0.4f), 2, 1, {0, 1});   // over the lower plank: shows it
  Mask(Shape::Circle(0.4f), 2, 1, {0, -2});  // over the board only: shows the board
  Sprite(Shape::Ring(0.6f, 0.35f), Color::White(), 3, {0, -2});
  EXPECT_EQ(At({0, 1}), GREEN);
  EXPECT_EQ(At({0, -2}), BLUE);
  EXPECT_EQ(At({0, 2}), RED);
  EXPECT_EQ(At({0.45f, -2}), Color::White());
  EXPECT_EQ(At({2, 1}), GREEN);  // the lower plank itself is not cut anywhere
}

TEST_F(RenderSystemTest, EdgesAreAntiAliasedAndRingsHaveHoles) {
  // A square edge half across a pixel gives half its colour.
  Sprite(Shape::RoundedRect({2.05f, 2}, 0), Color::White(), 0, {-2.0f, 0});  // right edge at x = -0.975
  const engine::PixelBuffer& canvas = [&]() -> const engine::PixelBuffer& {
    Frames(1);
    return *renderer->Backend().LastFrame();
  }();
  EXPECT_NEAR(canvas.PixelAt(40, 50).r, 0.25f, 0.02f);  // pixel 40 spans x -1.0 .. -0.9
  EXPECT_EQ(canvas.PixelAt(35, 50), Color::White());

  Sprite(Shape::Ring(2, 1), RED, 1, {2, 2});
  EXPECT_EQ(At({2, 2}), Color::Black());
  EXPECT_EQ(At({3.5f, 2}), RED);
}

TEST_F(RenderSystemTest, ScreenshotIsAPngOfTheLastFrame) {
  Sprite(Shape::Circle(2), RED, 0);
  Frames(2);
  const testing_support::TempDir folder;
  const std::string path = folder.File("shot.png");
  ASSERT_TRUE(renderer->SaveScreenshot(path));
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char header[8] = {};
  EXPECT_EQ(std::fread(header, 1, 8, f), 8u);
  std::fclose(f);
  EXPECT_EQ(header[1], 'P');
  EXPECT_EQ(header[2], 'N');
  EXPECT_EQ(header[3], 'G');
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  std::filesystem::remove(path);

  EXPECT_FALSE(renderer->SaveScreenshot("/no/such/folder/shot.png"));
}

TEST_F(RenderSystemTest, FramesDrawnOverWhatStoodStillMatchAFreshDrawing) {
  // A still board and plank below a plank that moves and a mask that moves
  // with it; the picture must be the one a fresh renderer draws.
  Sprite(Shape::RoundedRect({8, 8}, 1), BLUE, -10);
  Sprite(Shape::RoundedRect({6, 1}, 0.5f), GREEN, 0).SetMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
  auto& moving = Sprite(Shape::RoundedRect({1, 6}, 0.5f), RED, 2);
  moving.SetMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
  auto& hole = Mask(Shape::Circle(0.4f), 0, -1, {0, 0});
  // A plank group that turns, and a box of the interface that moves over the world.
  engine::GameObject& plank = Plank(Color(1, 0, 1), 4, {0, -3});
  auto& root = engine::RectTransform::Create("canvas");
  root.GetGameObject().AddComponent<engine::Canvas>();
  root.GetGameObject().AddComponent<engine::CanvasScaler>();
  auto& box = engine::RectTransform::Create("box", &root);
  box.SetSizeDelta({200, 200});
  box.GetGameObject().AddComponent<engine::Image>().color = Color(1, 1, 1, 0.5f);
  // The mask rests during frames 1 to 4 (the still part is kept and
  // reused) and moves again in the last frame (it must be dropped).
  for (int frame = 0; frame < 6; ++frame) {
    moving.GetTransform().SetPosition({0.3f * static_cast<float>(frame), 0, 0});
    if (frame == 0 || frame == 5) hole.GetTransform().SetPosition({-1.5f + 0.2f * static_cast<float>(frame), 0, 0});
    if (frame == 4) moving.SetColor(Color(1, 1, 0));
    if (frame < 3) plank.GetTransform().SetEulerAngles({0, 0, 17.0f * static_cast<float>(frame)});
    box.SetAnchoredPosition({40.0f * static_cast<float>(frame), 0.0f});
    Frames(1);
  }
  const engine::PixelBuffer kept = *renderer->Backend().LastFrame();
  renderer.reset();
  engine::RenderSystem fresh(*engine, std::make_unique<engine::SoftwareBackend>(100, 100));
  fresh.RenderFrame();
  const engine::PixelBuffer& drawn = *fresh.Backend().LastFrame();
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) ASSERT_EQ(kept.PixelAt(x, y), drawn.PixelAt(x, y)) << x << ", " << y;
  }
}

TEST_F(RenderSystemTest, AreasDrawnAgainOnlyOverABoardsOpaqueMiddleMatchAFreshDrawing) {
  // At 300 × 300 the board is large enough for its opaque middle to be
  // used: a plank moving over it, and a screw sliding in over its edge a
  // pixel or two a frame, have only the board and what is over it drawn
  // there; what lies under the board and the board's translucent rim must
  // come out as a fresh drawing has them.
  renderer.reset();
  renderer = std::make_unique<engine::RenderSystem>(*engine, std::make_unique<engine::SoftwareBackend>(300, 300));
  Sprite(Shape::RoundedRect({9.6f, 9.6f}, 0.2f), RED, -20);
  engine::GameObject& board = *engine::GameObject::Create("board");
  board.AddComponent<engine::SpriteGroup>();
  auto& wood = engine::GameObject::Create("wood", &board.GetTransform())->AddComponent<engine::SpriteRenderer>();
  wood.SetShape(Shape::RoundedRect({8, 8}, 1.5f));
  wood.SetColor(Color(0.8f, 0.6f, 0.3f));
  wood.SetSortingOrder(-10);
  engine::GameObject& plank = Plank(GREEN, 2, {0, 0});
  auto& screw = Sprite(Shape::Circle(0.25f), BLUE, 6);
  for (int frame = 0; frame < 30; ++frame) {
    plank.GetTransform().SetPosition({-0.1f * static_cast<float>(frame), 0.1f * static_cast<float>(frame), 0});
    screw.GetTransform().SetPosition({4.2f - 0.04f * static_cast<float>(frame), -0.7f, 0});
    Frames(1);
  }
  const engine::PixelBuffer kept = *renderer->Backend().LastFrame();
  renderer.reset();
  engine::RenderSystem fresh(*engine, std::make_unique<engine::SoftwareBackend>(300, 300));
  fresh.RenderFrame();
  const engine::PixelBuffer& drawn = *fresh.Backend().LastFrame();
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 300; ++x) ASSERT_EQ(kept.PixelAt(x, y), drawn.PixelAt(x, y)) << x << ", " << y;
  }
}

TEST_F(RenderSystemTest, AGroupIsBakedOnceWithItsHolesClearAndOnlyMovedAfter) {
  Sprite(Shape::RoundedRect({10, 10}, 0), BLUE, -10);
  engine::GameObject& plank = Plank(GREEN, 2, {0, 0});
  EXPECT_EQ(At({0, 0}), GREEN);
  EXPECT_EQ(At({2, 0}), BLUE);  // the hole shows the board below
  EXPECT_EQ(At({2.47f, 0}), Color::White());
  const std::uint64_t baked = Bakes();
  // Moving keeps the picture; the hole moves with the plank.
  for (int i = 1; i <= 5; ++i) {
    plank.GetTransform().SetPosition({0.0f, -0.5f * static_cast<float>(i), 0});
    Frames(1);
  }
  EXPECT_EQ(Bakes(), baked);
  EXPECT_EQ(At({2, -2.5f}), BLUE);
  EXPECT_EQ(At({0, -2.5f}), GREEN);
  // A new colour is a new picture.
  plank.GetTransform().Find("body")->GetGameObject().GetComponent<engine::SpriteRenderer>()->SetColor(RED);
  EXPECT_EQ(At({0, -2.5f}), RED);
  EXPECT_EQ(Bakes(), baked + 1);
}

TEST_F(RenderSystemTest, ATurningGroupIsBakedOnceForItsSwingAndUprightAgainAtRest) {
  Sprite(Shape::RoundedRect({10, 10}, 0), BLUE, -10);
  engine::GameObject& plank = Plank(GREEN, 2, {0, 0});
  Frames(1);
  const std::uint64_t baked = Bakes();
  // Twelve frames of a swing: one picture in the plank's own axes, drawn turned.
  for (int i = 1; i <= 12; ++i) {
    plank.GetTransform().SetEulerAngles({0, 0, 7.5f * static_cast<float>(i)});
    Frames(1);
    EXPECT_EQ(At({0, 0}), GREEN) << i;
  }
  EXPECT_EQ(Bakes(), baked + 1);
  // Upright at 90 degrees: the plank's length lies along y, the board beside it.
  EXPECT_EQ(At({0, -1.5f}), GREEN);
  EXPECT_EQ(At({0, 1.0f}), GREEN);
  EXPECT_EQ(At({1.5f, 0}), BLUE);
  // At rest it is baked as it lies once more, then only copied.
  Frames(6);
  EXPECT_EQ(Bakes(), baked + 2);
  EXPECT_EQ(At({0, -1.5f}), GREEN);
  EXPECT_EQ(At({1.5f, 0}), BLUE);
}

TEST_F(RenderSystemTest, ALoneSpritesTintIsItsQuadsColourNotANewPicture) {
  auto& shadow = Sprite(Shape::Circle(2), RED, 0);
  EXPECT_EQ(At({0, 0}), RED);
  const std::uint64_t baked = Bakes();
  for (float a : {0.2f, 0.6f, 1.0f}) {
    shadow.SetColor(Color(0, 1, 0, a));
    EXPECT_NEAR(At({0, 0}).g, a, 0.01f);
  }
  EXPECT_EQ(Bakes(), baked);
}

TEST_F(RenderSystemTest, AnOpaqueScreenOverEverythingHidesTheWorldUntilItGoes) {
  auto& plank = Plank(GREEN, 2, {0, 0});
  auto& root = engine::RectTransform::Create("canvas");
  root.GetGameObject().AddComponent<engine::Canvas>();
  root.GetGameObject().AddComponent<engine::CanvasScaler>();
  auto& cover = engine::RectTransform::Create("cover", &root);
  cover.Stretch();
  cover.GetGameObject().AddComponent<engine::Image>().color = Color(0, 0, 1, 1);
  EXPECT_EQ(At({0, 0}), BLUE);
  const std::uint64_t baked = Bakes();
  plank.GetTransform().SetPosition({1, 1, 0});  // moves unseen
  EXPECT_EQ(At({1, 1}), BLUE);
  EXPECT_EQ(Bakes(), baked);
  cover.GetGameObject().SetActive(false);
  EXPECT_EQ(At({1, 1}), GREEN);
  EXPECT_EQ(At({-4.5f, -4.5f}), Color::Black());
}

TEST(NullBackendTest, DrawsNothingAndHasNoScreenshot) {
  engine::Engine engine;
  engine::RenderSystem renderer(engine, std::make_unique<engine::NullBackend>(320, 480));
  engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(renderer.Backend().LastFrame(), nullptr);
  EXPECT_FALSE(renderer.SaveScreenshot("unused.png"));
}

TEST_F(RenderSystemTest, TheInterfaceIsDrawnOverTheWorld) {
  Sprite(Shape::RoundedRect({10, 10}, 0.0f), Color(1, 0, 0, 1), 0);  // the whole picture red
  auto& root = engine::RectTransform::Create("canvas");
  root.GetGameObject().AddComponent<engine::Canvas>();
  root.GetGameObject().AddComponent<engine::CanvasScaler>();
  auto& box = engine::RectTransform::Create("box", &root);
  box.SetSizeDelta({540, 540});  // the middle half of a 1080-wide reference screen
  box.GetGameObject().AddComponent<engine::Image>().color = Color(0, 0, 1, 1);

  EXPECT_GT(At({0, 0}).b, 0.9f);   // under the box
  EXPECT_GT(At({-4.5f, 4.5f}).r, 0.9f);  // the world around it
}

}  // namespace
