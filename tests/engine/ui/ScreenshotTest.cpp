#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/render/TextureCache.h"
#include "engine/ui/SdlUIRenderer.h"
#include "tests/engine/ui/DemoPage.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class ScreenshotTest : public ui_testing::UITest {};

// An off-screen frame in the game's layout with SDL's software renderer
// over it, as the game draws headless.
struct SoftwareFrame {
  SoftwareFrame(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
  ~SoftwareFrame() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftwareFrame(const SoftwareFrame&) = delete;
  SoftwareFrame& operator=(const SoftwareFrame&) = delete;

  void Clear() {
    SDL_SetRenderDrawColor(renderer, 200, 30, 40, 255);
    SDL_RenderClear(renderer);
  }
  std::vector<std::uint8_t> Pixels() {
    SDL_RenderFlush(renderer);
    const auto* px = static_cast<const std::uint8_t*>(surface->pixels);
    return std::vector<std::uint8_t>(px, px + surface->pitch * surface->h);
  }
  // The list drawn by SDL as it is given, batch by batch, within `limit`.
  std::vector<std::uint8_t> DrawnBySdl(const UIDrawList& list, std::optional<SDL_Rect> limit = std::nullopt) {
    Clear();
    const auto Byte = [](float x) { return static_cast<Uint8>(std::lround(x * 255)); };
    std::vector<SDL_Vertex> v;
    for (const UIVertex& u : list.Vertices()) {
      v.push_back({{u.position.x, u.position.y}, {Byte(u.color.r), Byte(u.color.g), Byte(u.color.b), Byte(u.color.a)},
                   {u.uv.x, u.uv.y}});
    }
    TextureCache uploads(renderer);
    SDL_RenderSetClipRect(renderer, limit ? &*limit : nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const UIDrawBatch& batch : list.Batches()) {
      const std::vector<int> indices(list.Indices().begin() + batch.firstIndex,
                                     list.Indices().begin() + batch.firstIndex + batch.indexCount);
      SDL_RenderGeometry(renderer, batch.picture ? uploads.TextureFor(*batch.picture) : nullptr, v.data(),
                         static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    return Pixels();
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

// An 8 × 8 picture of one colour, every `every`-th diagonal of it faint:
// opaque and translucent pixels side by side.
Picture Speckled(const Color& colour, int every, float faint) {
  Picture picture(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) picture.SetPixel(x, y, colour.WithAlpha((x + y) % every == 0 ? faint : 1.0f));
  }
  picture.Touch();
  return picture;
}


// Draws the demonstration page on a phone-sized portrait screen into an
// off-screen surface, writes it as a PNG and checks a few pixels.
TEST_F(ScreenshotTest, DemoPageDrawsHeadless) {
  Screen::SetSize(1080, 2340);
  ui_testing::DemoPage page = ui_testing::BuildDemoPage();
  Frames(2);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 2340, 32, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    SdlUIRenderer ui(renderer);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ui.Draw(UISystem::Get().BuildDrawList());
    SDL_RenderPresent(renderer);
  }
  const char* out = std::getenv("SCREWBOARD_UI_SCREENSHOT");
  const std::string path = out ? out : "ui_demo_page.png";
  EXPECT_NE(stbi_write_png(path.c_str(), surface->w, surface->h, 4, surface->pixels, surface->pitch), 0);

  const auto pixel = [&](glm::vec2 p) {
    const auto* px = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<int>(p.y) * surface->pitch +
                     static_cast<int>(p.x) * 4;
    return Color(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f);
  };
  // The bar is drawn up to 65 % of its width and the track shows after it.
  const Rect bar = page.bar->GetRectTransform().ScreenRect();
  const Color filled = pixel({bar.x + bar.width * 0.3f, bar.Center().y - 12.0f});
  const Color empty = pixel({bar.x + bar.width * 0.9f, bar.Center().y});
  EXPECT_GT(filled.g, 0.7f);
  EXPECT_LT(empty.g, 0.5f);
  // The background gradient is lighter at the top than at the bottom.
  EXPECT_GT(pixel({5, 5}).b, pixel({5, 2330}).b);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// A quad whose texture coordinates come out a rounding error past 1 (a
// piece clipped to its rectangle) still draws, and so does every textured
// quad after it: SDL would refuse the whole call for that one vertex.
TEST_F(ScreenshotTest, TexturedQuadsDrawWhenAUvIsARoundingErrorPastOne) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  Picture white(4, 4);
  white.Fill(Color::White());
  UIDrawList list;
  list.AddQuad({0, 0, 32, 32}, {0.0f, 0.0f, 1.0000001f, 1.0000001f}, &white, Color{1, 0, 0, 1});
  list.AddQuad({32, 0, 32, 32}, {0, 0, 1, 1}, &white, Color{0, 0, 1, 1});
  {
    SdlUIRenderer ui(renderer);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ui.Draw(list);
    SDL_RenderPresent(renderer);
  }
  const auto* px = static_cast<const std::uint8_t*>(surface->pixels);
  EXPECT_GT(px[(16 * 64 + 16) * 4 + 0], 200) << "the red quad";
  EXPECT_GT(px[(16 * 64 + 48) * 4 + 2], 200) << "the blue quad after it";
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// Upright rectangles coloured from their top edge to their bottom one are
// filled in bands of rows with the software renderer: the pixels match what
// SDL's triangles give to a few steps of rounding, translucent ones blend alike,
// and a quad coloured any other way (left to right here) is drawn as before.
TEST_F(ScreenshotTest, RectanglesColouredTopToBottomFillAsSDLsTrianglesWould) {
  constexpr int W = 40, H = 300;
  const Color top{0.27f, 0.45f, 0.82f, 1.0f}, bottom{0.13f, 0.19f, 0.42f, 1.0f};
  UIDrawList list;
  list.AddQuad({0, 0, 10, H}, {0, 0, 1, 1}, nullptr, {top, top, bottom, bottom});
  list.AddQuad({10, 0, 10, H}, {0, 0, 1, 1}, nullptr, Color{0.9f, 0.2f, 0.1f, 1.0f});
  list.AddQuad({20, 0, 10, H}, {0, 0, 1, 1}, nullptr, {Color{1, 1, 1, 0.6f}, Color{1, 1, 1, 0.6f}, top, top});
  list.AddQuad({30, 0, 10, H}, {0, 0, 1, 1}, nullptr, {top, bottom, bottom, top});
  const auto Render = [&](bool asTriangles) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 20, 30, 40, 255);
    SDL_RenderClear(renderer);
    if (asTriangles) {
      std::vector<SDL_Vertex> v;
      for (const UIVertex& u : list.Vertices()) {
        v.push_back({{u.position.x, u.position.y},
                     {static_cast<Uint8>(std::lround(u.color.r * 255)), static_cast<Uint8>(std::lround(u.color.g * 255)),
                      static_cast<Uint8>(std::lround(u.color.b * 255)), static_cast<Uint8>(std::lround(u.color.a * 255))},
                     {0, 0}});
      }
      const std::vector<int> indices(list.Indices().begin(), list.Indices().end());
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                         static_cast<int>(indices.size()));
    } else {
      SdlUIRenderer ui(renderer);
      ui.Draw(list);
    }
    SDL_RenderPresent(renderer);
    const auto* px = static_cast<const std::uint8_t*>(surface->pixels);
    std::vector<std::uint8_t> pixels(px, px + W * H * 4);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
  };
  const std::vector<std::uint8_t> bands = Render(false), triangles = Render(true);
  int largest = 0;
  for (size_t i = 0; i < bands.size(); ++i) largest = std::max(largest, std::abs(bands[i] - triangles[i]));
  EXPECT_LE(largest, 3);
  EXPECT_GT(bands[(5 + 5 * W) * 4 + 2], bands[(5 + (H - 5) * W) * 4 + 2]) << "lighter at the top";
}

// The frame kept between frames is drawn again only in the rectangles that
// changed: a list drawn rectangle by rectangle (opaque and translucent
// bands, pictures tinted and clipped, a fan) gives the pixels of the list
// drawn whole, however the screen is cut; and a list that changes between
// draws is drawn as it is now. (A stretched picture is left out: SDL samples
// it its own way wherever a clip cuts it.)
TEST_F(ScreenshotTest, ListsDrawnRectangleByRectangleMatchTheWholeList) {
  constexpr int W = 96, H = 120;
  const Picture ring = Speckled(Color::White(), 3, 0.3f);
  const Color sky{0.27f, 0.45f, 0.82f, 1.0f}, deep{0.13f, 0.19f, 0.42f, 1.0f}, veil{0, 0, 0, 0.4f};
  UIDrawList list;
  list.AddQuad({0, 0, W, H}, {0, 0, 1, 1}, nullptr, {sky, sky, deep, deep});
  list.AddQuad({10, 14, 8, 8}, {0, 0, 1, 1}, &ring, Color{0.9f, 0.5f, 0.1f, 0.8f});
  list.SetClip(Rect{30, 40, 50, 50});
  list.AddQuad({26, 36, 8, 8}, {0, 0, 1, 1}, &ring, Color::White());
  list.AddQuad({20, 80, 70, 20}, {0, 0, 1, 1}, nullptr, Color{0.2f, 0.8f, 0.3f, 0.7f});
  list.SetClip(std::nullopt);
  list.AddFan(nullptr, {UIVertex{{70, 10}, Color{1, 1, 0, 1}, {0, 0}}, UIVertex{{90, 30}, Color{1, 1, 0, 1}, {0, 0}},
                        UIVertex{{60, 40}, Color{1, 1, 0, 1}, {0, 0}}});
  list.AddQuad({0, 70, W, 50}, {0, 0, 1, 1}, nullptr, {veil, veil, deep.WithAlpha(0.9f), deep.WithAlpha(0.9f)});
  list.AddQuad({4, 100, 8, 8}, {0, 0, 1, 1}, &ring, Color::White());

  SoftwareFrame frame(W, H);
  ASSERT_NE(frame.renderer, nullptr);
  SdlUIRenderer ui(frame.renderer);
  const auto Drawn = [&](const UIDrawList& drawn, const std::vector<SDL_Rect>& pieces) {
    frame.Clear();
    if (pieces.empty()) ui.Draw(drawn);
    for (const SDL_Rect& piece : pieces) ui.Draw(drawn, piece);
    return frame.Pixels();
  };
  const std::vector<std::uint8_t> whole = Drawn(list, {});
  std::vector<SDL_Rect> strips;
  for (int y = 0; y < H; y += 7) strips.push_back({0, y, W, std::min(7, H - y)});
  const std::vector<std::vector<SDL_Rect>> cuts = {
      {{0, 0, 37, 53}, {37, 0, W - 37, 53}, {0, 53, 37, H - 53}, {37, 53, W - 37, H - 53}},
      strips,
  };
  for (size_t i = 0; i < cuts.size(); ++i) EXPECT_TRUE(Drawn(list, cuts[i]) == whole) << "cut " << i;

  UIDrawList changed = list;
  changed.AddQuad({40, 60, 20, 20}, {0, 0, 1, 1}, nullptr, Color{1, 0, 0, 1});
  const std::vector<std::uint8_t> now = Drawn(changed, strips);
  SdlUIRenderer fresh(frame.renderer);
  frame.Clear();
  fresh.Draw(changed);
  EXPECT_TRUE(now == frame.Pixels()) << "the changed list";
  EXPECT_FALSE(now == whole);
}

// A tall strip of a picture one pixel wide reaching past the screen (the
// transition overlay sliding over it) gives the very pixels SDL gives the
// same quad, wherever it stands, tinted or not, drawn whole or in a
// rectangle: opaque rows are filled, translucent ones copied as SDL blends them.
TEST_F(ScreenshotTest, StripsPastTheScreenMatchSDLsStretch) {
  constexpr int W = 60, H = 200;
  Picture strip(1, 100);
  for (int y = 0; y < 100; ++y) {
    const float t = static_cast<float>(y) / 99.0f;
    strip.SetPixel(0, y, Color{0.3f + 0.5f * t, 0.6f, 0.9f - 0.6f * t, std::min(1.0f, std::min(t, 1.0f - t) * 10.0f)});
  }
  strip.Touch();
  struct Case {
    float y;
    Color tint;
    std::optional<SDL_Rect> limit;
  };
  const Case cases[] = {
      {-180.0f, Color::White(), std::nullopt},
      {-30.0f, Color::White(), std::nullopt},
      {120.0f, Color::White(), SDL_Rect{5, 150, 40, 33}},
      {-90.0f, Color{0.8f, 1.0f, 0.5f, 0.7f}, std::nullopt},
  };
  SoftwareFrame frame(W, H);
  ASSERT_NE(frame.renderer, nullptr);
  SDL_Renderer* renderer = frame.renderer;
  for (const Case& c : cases) {
    UIDrawList list;
    list.AddQuad({0, 0, W, H}, {0, 0, 1, 1}, nullptr, Color{0.1f, 0.2f, 0.1f, 1.0f});
    list.AddQuad({-5, c.y, W + 10, 237}, {0, 0, 1, 1}, &strip, c.tint);
    SdlUIRenderer ui(renderer);
    frame.Clear();
    ui.Draw(list, c.limit);
    const std::vector<std::uint8_t> painted = frame.Pixels();

    EXPECT_TRUE(painted == frame.DrawnBySdl(list, c.limit)) << "strip at " << c.y;
  }
  // Over a picture it hides while opaque, the strip turned translucent
  // shows it, the list as it was.
  const Picture dots = Speckled(Color{1, 0.5f, 0.2f, 1}, 2, 0.5f);
  UIDrawList list;
  list.AddQuad({20, 100, 8, 8}, {0, 0, 1, 1}, &dots, Color::White());
  list.AddQuad({-5, -20, W + 10, 237}, {0, 0, 1, 1}, &strip, Color::White());
  SdlUIRenderer ui(renderer);
  frame.Clear();
  ui.Draw(list);
  for (int y = 0; y < 100; ++y) strip.SetPixel(0, y, strip.GetPixel(0, y).WithAlpha(0.5f));
  strip.Touch();
  frame.Clear();
  ui.Draw(list);
  const std::vector<std::uint8_t> shown = frame.Pixels();
  EXPECT_TRUE(shown == frame.DrawnBySdl(list)) << "the strip made translucent";
}

// What an opaque rectangle drawn later covers whole is left out, and the
// rows it covers of what it covers partly; a piece of a picture stretched
// from no width or height of it is filled: the pixels are those of every
// triangle drawn as SDL draws it, up to the last row the cover leaves.
TEST_F(ScreenshotTest, WhatAnOpaqueRectangleCoversIsLeftOutToThePixel) {
  constexpr int W = 40, H = 60;
  const Picture dots = Speckled(Color{1, 0.5f, 0.2f, 1}, 2, 0.5f);
  UIDrawList list;
  const Color veil{0.2f, 0.3f, 0.9f, 0.6f};
  list.AddQuad({0, 25, W, 30}, {0, 0, 1, 1}, nullptr, veil);  // its rows below the cover show
  list.AddQuad({4, 20, 8, 8}, {0, 0, 1, 1}, &dots, Color::White());  // covered whole
  list.AddQuad({2, 18, 20, 10}, {0, 0, 1, 1}, nullptr, veil);  // a row above the cover shows
  list.AddQuad({20, 12, 8, 8}, {0, 0, 1, 1}, &dots, Color::White());  // its first rows show
  list.AddQuad({0, 19, W, 21}, {0, 0, 1, 1}, nullptr, Color{0.1f, 0.6f, 0.2f, 1.0f});  // the cover
  list.AddQuad({10, 30, 8, 8}, {0, 0, 1, 1}, &dots, Color::White());  // over it
  list.AddQuad({8, 28, 12, 12}, {0, 0, 1, 1}, nullptr, veil);  // over that, but no cover
  // Quads showing no width or height of their picture: SDL fills them with
  // their colour, and an opaque one covers too.
  list.AddQuad({24, 44, 14, 10}, {0.5f, 0.25f, 0.0f, 0.5f}, &dots, veil);
  list.AddQuad({0, 50, W, 6}, {0.0f, 0.5f, 1.0f, 0.0f}, &dots, Color{0.9f, 0.9f, 0.2f, 1.0f});
  SoftwareFrame frame(W, H);
  ASSERT_NE(frame.renderer, nullptr);
  frame.Clear();
  SdlUIRenderer ui(frame.renderer);
  ui.Draw(list);
  const std::vector<std::uint8_t> drawn = frame.Pixels();

  EXPECT_TRUE(drawn == frame.DrawnBySdl(list));
}

}  // namespace
