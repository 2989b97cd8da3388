// The loading screen as drawn: it covers the screen, shows the title plank
// and takes every tap.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "core/init/LoadingGraphics.h"
#include "engine/platform/Screen.h"
#include "engine/ui/SdlUIRenderer.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UIFixture.h"

namespace startup_test {
namespace {

using LoadingGraphicsTest = ui_testing::UITest;  // a fresh engine and screen

// Draws the loading screen into a memory surface with SDL's software renderer and tests single
// pixels, so no window is needed. The screen is created and given two frames, its draw list is
// rendered, then colours are sampled and a tap position is queried. The renderer is destroyed
// before the surface it draws into.
TEST_F(LoadingGraphicsTest, CoversTheScreenWithTheTitlePlankAndTakesTaps) {
  constexpr int W = 540;
  constexpr int H = 960;
  engine::Screen::SetSize(W, H);
  Brakmor::LoadingGraphics& screen = Brakmor::LoadingGraphics::Create();
  EXPECT_EQ(screen.loadingText.Get()->Text(), "Loading..");
  EXPECT_FLOAT_EQ(screen.canvasScaler.Get()->matchWidthOrHeight, 0.0f) << "a portrait phone keeps the width";
  Frames(2);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    // Scoped so that it is gone before SDL_DestroyRenderer frees the renderer it was given.
    engine::SdlUIRenderer ui(renderer);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ui.Draw(engine::UISystem::Get().BuildDrawList());
    SDL_RenderPresent(renderer);
  }
  if (const char* out = std::getenv("SCREWBOARD_LOADING_SCREENSHOT")) {
    EXPECT_NE(stbi_write_png(out, surface->w, surface->h, 4, surface->pixels, surface->pitch), 0);
  }
  const auto pixel = [&](int x, int y) {
    // Rows are pitch bytes apart, which may be more than 4 * W. On a little-endian machine this
    // format stores red, green, blue and alpha in that order.
    const auto* px = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return engine::Color(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f);
  };
  // The background darkens towards the bottom; the plank at 60 % height is wood.
  EXPECT_GT(pixel(10, 10).b, pixel(10, H - 10).b + 0.2f);
  // The sample point is (120, 344): y counts from the top, so 60 % height is row 384, and 40 rows
  // further up is still on the plank.
  const engine::Color wood = pixel(W / 2 - 150, static_cast<int>(H * 0.4f) - 40);
  EXPECT_GT(wood.r, wood.b + 0.3f);
  EXPECT_TRUE(engine::UIInput::IsPointerOverUI({W * 0.5f, H * 0.9f}));
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace startup_test
