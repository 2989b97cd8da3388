/*
 * Checks a hand-written drawer of turned textured quads against SDL's software renderer, pixel by
 * pixel. Each case computes four corners once, then draws them onto two frames that start from the
 * same uneven background, one through SDL and one through the drawer under test. The two frames
 * must match exactly, and the result must differ from the bare background. A case may instead
 * expect the drawer to decline, and then no pixels are compared.
 */
#include "engine/render/TurnedQuads.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "engine/image/Picture.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr int W = 160;
constexpr int H = 120;

// A picture with every kind of pixel: clear, opaque, half-seen, in stripes
// and steps, so that a sample taken one pixel off shows.
engine::Picture Stripes(int width, int height) {
  engine::Picture p(width, height);
  std::uint8_t* px = p.Pixels();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* at = px + (static_cast<size_t>(y) * width + x) * 4;
      at[0] = static_cast<std::uint8_t>(x * 37 + y * 11);
      at[1] = static_cast<std::uint8_t>(x * 5 + y * 53);
      at[2] = static_cast<std::uint8_t>(x * y * 3 + 17);
      // Kinds 2 to 4 give alphas from 80 + x to 160 + x, at most 182 for a picture 23 wide, so
      // they stay strictly between clear and opaque without wrapping.
      const int kind = (x + 2 * y) % 5;
      at[3] = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(40 * kind + x);
    }
  }
  p.Touch();
  return p;
}

// A frame already drawn on, of uneven colour and alpha.
void Background(engine::PixelBuffer& frame) {
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      // Words are ARGB with alpha in the top byte: x = 10, y = 2 gives alpha 72, red 30, green 10
      // and blue 64, or 0x481E0A40.
      frame.MutableWords()[y * W + x] = (static_cast<std::uint32_t>((x * 7 + y) & 0xff) << 24) |
                                        (static_cast<std::uint32_t>(x * 3 & 0xff) << 16) |
                                        (static_cast<std::uint32_t>(y * 5 & 0xff) << 8) | 0x40u;
    }
  }
}

struct Quad {
  const char* name;
  float cx, cy, w, h, degrees;
  SDL_Color tint;
  SDL_Rect clip;
  bool drawn;  // false: left to SDL
};

// The quad of corners clockwise from the top left, as the world painter places one.
void Corners(const Quad& q, SDL_Vertex out[4]) {
  const float r = q.degrees * 3.14159265f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  const float local[4][2] = {{-q.w / 2, -q.h / 2}, {q.w / 2, -q.h / 2}, {q.w / 2, q.h / 2}, {-q.w / 2, q.h / 2}};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    // With y pointing down, positive degrees turn clockwise on screen: at 90 the top left corner
    // lands at (cx + h/2, cy - w/2), the top right.
    out[i] = SDL_Vertex{{q.cx + c * local[i][0] - s * local[i][1], q.cy + s * local[i][0] + c * local[i][1]},
                        q.tint,
                        {uv[i][0], uv[i][1]}};
  }
}

// Every pixel as SDL's software renderer draws the same call.
TEST(TurnedQuadsTest, DrawsWhatSdlDrawsToThePixel) {
  const SDL_Color white{255, 255, 255, 255};
  const Quad quads[] = {
      {"a small turned piece", 40.3f, 30.7f, 13.0f, 9.0f, 23.0f, white, {0, 0, W, H}, true},
      {"turned the other way, tinted", 80.5f, 60.2f, 40.0f, 22.0f, -61.0f, {200, 90, 255, 255}, {0, 0, W, H}, true},
      {"half seen", 70.0f, 50.0f, 50.0f, 30.0f, 137.0f, {255, 255, 255, 128}, {0, 0, W, H}, true},
      {"tinted and faded", 100.1f, 70.9f, 31.0f, 31.0f, 200.0f, {30, 180, 60, 77}, {0, 0, W, H}, true},
      {"clipped to a dirty rectangle", 60.0f, 60.0f, 70.0f, 50.0f, 33.0f, white, {45, 38, 31, 29}, true},
      {"past the frame's edges", 5.0f, 115.0f, 60.0f, 24.0f, 71.0f, white, {0, 0, W, H}, true},
      {"larger than the picture", 90.0f, 60.0f, 120.0f, 90.0f, 12.0f, white, {0, 0, W, H}, true},
      {"barely turned", 50.0f, 50.0f, 30.0f, 20.0f, 0.4f, white, {0, 0, W, H}, true},
      {"upright: SDL copies it", 50.0f, 50.0f, 30.0f, 20.0f, 0.0f, white, {0, 0, W, H}, false},
  };
  const engine::Picture picture = Stripes(23, 17);
  for (const Quad& q : quads) {
    SCOPED_TRACE(q.name);
    SDL_Vertex corners[4];
    Corners(q, corners);
    const int quad[6] = {0, 1, 2, 0, 2, 3};

    engine::PixelBuffer bySdl(W, H);
    Background(bySdl);
    // The surface borrows the frame's memory rather than copying it, so SDL draws straight into
    // bySdl, which has to outlive the surface.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(bySdl.MutableWords(), W, H, 32, W * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      // The inner block ends the cache's life before the renderer its textures belong to is
      // destroyed.
      engine::TextureCache textures(renderer);
      SDL_RenderSetClipRect(renderer, &q.clip);
      SDL_RenderGeometry(renderer, textures.TextureFor(picture), corners, 4, quad, 6);
      // SDL may queue draw calls, so they are carried out here, while the texture still exists and
      // before the frame is read.
      SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);

    engine::PixelBuffer byHand(W, H);
    Background(byHand);
    ASSERT_EQ(engine::TurnedQuads::Draw(byHand, q.clip, picture, corners), q.drawn);
    if (!q.drawn) continue;
    int differing = 0;
    for (int i = 0; i < W * H; ++i) differing += bySdl.Words()[i] != byHand.Words()[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
    int changed = 0;
    // Two frames left untouched would also agree, so a fresh background shows that something was
    // really drawn.
    engine::PixelBuffer before(W, H);
    Background(before);
    for (int i = 0; i < W * H; ++i) changed += before.Words()[i] != byHand.Words()[i] ? 1 : 0;
    EXPECT_GT(changed, 0) << "the quad was not drawn at all";
  }
}

}  // namespace
