// The shipped skin store drawn headless into PNGs (named by the screen and
// the phone, in SCREWBOARD_STORE_SHOTS or the temporary folder) on a 9:16
// and a 9:21 phone: each tab as it opens, and the live preview at both ends
// of its turn, where the board's near edge stands taller than its far one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "support/ShotPath.h"
#include "tests/skins/SkinStoreFixture.h"

namespace skins_test {
namespace {

struct Phone {
  const char* name;
  int height;
};

class SkinStoreScreenshotTest : public SkinStoreTest, public ::testing::WithParamInterface<Phone> {
 protected:
  void SetUp() override {
    SkinStoreTest::SetUp();
    engine::Screen::SetSize(1080, GetParam().height);
  }
  void TearDown() override {
    renderer.reset();
    SkinStoreTest::TearDown();
  }

  // Drawing in software is slow: only the frame of the picture is drawn.
  void Shoot(const std::string& name) {
    renderer = std::make_unique<engine::RenderSystem>(
        *engine, std::make_unique<engine::SoftwareBackend>(1080, GetParam().height));
    Frames(1);
    EXPECT_TRUE(renderer->SaveScreenshot(
        testing_support::ShotPath("SCREWBOARD_STORE_SHOTS", "store_" + name + "_" + GetParam().name + ".png")));
    shot = *renderer->Backend().LastFrame();
    renderer.reset();  // the frames in between are not drawn
  }
  // Rows of the last shot's column x, within the preview, where something
  // other than the tab's background is drawn: the board's height there.
  int BoardHeightAt(const engine::Rect& preview, int x) const {
    const engine::Color back = Brakmor::SkinStoreController::Instance()->SelectedTabData()->backgroundColor;
    int rows = 0;
    for (int y = static_cast<int>(preview.Min().y); y < static_cast<int>(preview.Max().y); ++y) {
      const engine::Color c = shot.PixelAt(x, y);
      if (std::abs(c.r - back.r) + std::abs(c.g - back.g) + std::abs(c.b - back.b) > 0.1f) ++rows;
    }
    return rows;
  }

  std::unique_ptr<engine::RenderSystem> renderer;
  engine::PixelBuffer shot{1, 1};
};

TEST_P(SkinStoreScreenshotTest, EachTab) {
  BuildAndLoad();
  OpenStore();
  Shoot("boards");
  OpenTab(1);
  Frames(20);
  Shoot("videos");
}

TEST_P(SkinStoreScreenshotTest, ThePreviewTurning) {
  BuildAndLoad();
  OpenStore();
  const Brakmor::SkinPreview3D& preview = *Page().storePreview3D.Get();
  const engine::Rect area = engine::RectTransform::Of(preview.GetGameObject()).ScreenRect();
  const int left = static_cast<int>(area.Center().x - 0.2f * area.width);
  const int right = static_cast<int>(area.Center().x + 0.2f * area.width);
  // Turned one way the left edge comes nearer and stands taller; turned
  // the other way the right one does.
  ASSERT_TRUE(RunUntil([&] { return preview.TurnDegrees() > 0.95f * Brakmor::SkinPreview3D::TURN_DEGREES; }, 9.0f));
  Shoot("preview_right");
  EXPECT_GT(BoardHeightAt(area, left), BoardHeightAt(area, right) + 20);
  ASSERT_TRUE(RunUntil([&] { return preview.TurnDegrees() < -0.95f * Brakmor::SkinPreview3D::TURN_DEGREES; }, 9.0f));
  Shoot("preview_left");
  EXPECT_GT(BoardHeightAt(area, right), BoardHeightAt(area, left) + 20);
}

INSTANTIATE_TEST_SUITE_P(Phones, SkinStoreScreenshotTest, ::testing::Values(Phone{"9x16", 1920}, Phone{"9x21", 2520}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skins_test
