#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/ui/SdlUIRenderer.h"
#include "tests/ui/PageDemo.h"
#include "ui/Overlay.h"
#include "ui/SystemMessage.h"

namespace ui_pages {
namespace {

using Brakmor::UIController;

// Renders the current user interface into a PNG; answers the pixel reader.
class Shot {
 public:
  Shot() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, engine::Screen::Width(), engine::Screen::Height(), 32,
                                             SDL_PIXELFORMAT_ABGR8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    engine::SdlUIRenderer ui(renderer);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ui.Draw(engine::UISystem::Get().BuildDrawList());
    SDL_RenderPresent(renderer);
  }
  ~Shot() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  bool Write(const char* variable, const char* fallback) const {
    const char* out = std::getenv(variable);
    const std::string path = out ? out : fallback;
    return stbi_write_png(path.c_str(), surface->w, surface->h, 4, surface->pixels, surface->pitch) != 0;
  }
  engine::Color Pixel(glm::vec2 p) const {
    const auto* px = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<int>(p.y) * surface->pitch +
                     static_cast<int>(p.x) * 4;
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
  }

 private:
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

class PageScreenshotTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    engine::Screen::SetSize(1080, 2340);
    demo = BuildPageDemo(MakeCanvas("UI Canvas"));
    demo.controller->Init();
    demo.controller->InitPages();
    Brakmor::SystemMessage::Create();
  }
  PageDemo demo;
};

// The pause page open over the main menu, with the message bar on top.
TEST_F(PageScreenshotTest, PauseOverTheMenuWithTheMessageBar) {
  UIController::ShowPage<UIDemoMenu>();
  UIController::ShowPage<UIDemoPause>();
  Brakmor::SystemMessage::ShowMessage("Network error. Please try again later", 2.5f);
  Frames(30);
  Shot shot;
  EXPECT_TRUE(shot.Write("SCREWBOARD_PAGES_SCREENSHOT", "ui_pages_demo.png"));
  // The bar is filled a third of the way: orange at its start, track after.
  const engine::Rect bar = demo.bar->GetRectTransform().ScreenRect();
  EXPECT_GT(shot.Pixel({bar.x + bar.width * 0.15f, bar.Center().y}).r, 0.8f);
  EXPECT_LT(shot.Pixel({bar.x + bar.width * 0.8f, bar.Center().y}).r, 0.8f);
  // The menu's sky shows dimmed beside the card.
  const engine::Color sky = shot.Pixel({20, 1170});
  EXPECT_LT(sky.b, 0.4f);
  EXPECT_GT(sky.b, sky.r);
}

// Half way through covering the screen for a level change.
TEST_F(PageScreenshotTest, TheSwapOverlayHalfWayIn) {
  UIController::ShowPage<UIDemoMenu>();
  Frames(30);
  Brakmor::Overlay::Show(0.3f, {});
  Frames(9, 1.0f / 60.0f);  // 0.15 s of 0.3 s
  Shot shot;
  EXPECT_TRUE(shot.Write("SCREWBOARD_OVERLAY_SCREENSHOT", "ui_overlay_demo.png"));
  // The top of the screen is under the strip, the bottom still shows the menu.
  const engine::Color top = shot.Pixel({540, 200});
  const engine::Color bottom = shot.Pixel({20, 2300});
  EXPECT_LT(top.b, 0.25f);
  EXPECT_GT(bottom.b, 0.3f);
}

}  // namespace
}  // namespace ui_pages
