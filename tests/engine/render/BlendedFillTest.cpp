/*
 * Draws each case with SDL's software renderer and with the engine's own blended fill, then
 * requires the two frames to agree in every word. Both start from the same random frame, since the
 * case number seeds the noise, and a third copy stays undrawn to count the pixels the engine's
 * fill changed. That count, summed over the cases, keeps the test from passing when neither side
 * draws.
 */
#include "engine/render/BlendedFill.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace {

constexpr int W = 97;
constexpr int H = 61;

// A frame already drawn on: every channel, alpha too, at random.
void Speckle(engine::PixelBuffer& frame, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (int i = 0; i < W * H; ++i) frame.MutableWords()[i] = static_cast<std::uint32_t>(random());
}

struct Case {
  const char* name;
  SDL_FRect rect;
  SDL_Rect clip;
  SDL_Color color;
};

// Every pixel as SDL's software renderer fills the same rectangle, blended.
TEST(BlendedFillTest, FillsWhatSdlFillsToThePixel) {
  const SDL_Rect all{0, 0, W, H};
  std::vector<Case> cases = {
      {"a dimming backdrop over the whole frame", {0, 0, W, H}, all, {0, 0, 0, 150}},
      {"fractional corner and size", {3.7f, 5.2f, 40.9f, 17.5f}, all, {200, 90, 255, 77}},
      {"clipped to a dirty rectangle", {0, 0, W, H}, {11, 7, 23, 19}, {30, 180, 60, 201}},
      {"past the frame's edges", {-9.5f, 50.0f, 130.0f, 30.0f}, all, {255, 255, 255, 1}},
      {"thinner than a pixel", {20.0f, 30.0f, 0.4f, 0.3f}, all, {12, 250, 131, 254}},
      {"fully clear", {0, 0, W, H}, all, {255, 0, 255, 0}},
      {"outside the clip", {60, 40, 10, 10}, {0, 0, 20, 20}, {255, 0, 0, 128}},
  };
  // A fixed seed and plain modulo give the same forty cases on every run; the standard fixes
  // mt19937's sequence but not what its distributions return.
  std::mt19937 random(37);
  const auto Below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int i = 0; i < 40; ++i) {
    // Eighths are exact in a float. x runs from -5 to 91.875 and y from -5 to 55.875, so a
    // rectangle can start outside the frame, run past it or have no size.
    const float x = static_cast<float>(Below(W * 8)) / 8.0f - 5.0f, y = static_cast<float>(Below(H * 8)) / 8.0f - 5.0f;
    cases.push_back({"random", {x, y, static_cast<float>(Below(W * 8)) / 8.0f, static_cast<float>(Below(H * 8)) / 8.0f},
                     {Below(W), Below(H), Below(W) + 1, Below(H) + 1},
                     {static_cast<Uint8>(Below(256)), static_cast<Uint8>(Below(256)), static_cast<Uint8>(Below(256)),
                      static_cast<Uint8>(Below(256))}});
  }
  int changed = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(i));
    engine::PixelBuffer bySdl(W, H);
    Speckle(bySdl, static_cast<std::uint32_t>(i));
    // The surface borrows bySdl's memory, W * 4 bytes a row, so SDL draws straight into the buffer
    // and freeing the surface leaves the pixels for the comparison.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(bySdl.MutableWords(), W, H, 32, W * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_RenderSetClipRect(renderer, &c.clip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(renderer, &c.rect);
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);

    engine::PixelBuffer byHand(W, H);
    Speckle(byHand, static_cast<std::uint32_t>(i));
    engine::BlendedFill::Fill(byHand, engine::BlendedFill::PixelsOf(c.rect), c.clip, c.color);
    engine::PixelBuffer before(W, H);
    Speckle(before, static_cast<std::uint32_t>(i));
    int differing = 0;
    for (int p = 0; p < W * H; ++p) {
      differing += bySdl.Words()[p] != byHand.Words()[p] ? 1 : 0;
      changed += before.Words()[p] != byHand.Words()[p] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
  }
  // One case can change at most 97 * 61 = 5917 pixels, so more than one fill must have drawn.
  EXPECT_GT(changed, W * H) << "the fills drew nothing";
}

}  // namespace
