#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "support/ShotPath.h"
#include "tests/ui/MapFixture.h"
#include "ui/settings/SettingsPanelButton.h"
#include "ui/settings/UISettings.h"

namespace {

using map_testing::MapTest;

// The menu over the map drawn headless into PNGs (in SCREWBOARD_PAGES_SHOTS
// or the temporary folder), on a 9:16 and a 9:21 phone, named by the test
// and the screen: the map of a new player, at level 26, at the top of the
// authored levels, in the middle of a drag, and the settings page.
class MapScreenshotTest : public MapTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    engine::Screen::SetSize(1080, GetParam());
  }
  void TearDown() override {
    renderer.reset();
    MapTest::TearDown();
  }

  void Shoot(const std::string& name) {
    renderer = std::make_unique<engine::RenderSystem>(*engine,
                                                      std::make_unique<engine::SoftwareBackend>(1080, GetParam()));
    Frames(1);
    const std::string file = "map_" + name + "_" + (GetParam() == 1920 ? "9x16" : "9x21") + ".png";
    EXPECT_TRUE(renderer->SaveScreenshot(testing_support::ShotPath("SCREWBOARD_PAGES_SHOTS", file)));
  }
  // Not the map's backdrop: a chunk picture covers this pixel.
  bool Painted(int x, int y) const {
    const engine::Color c = renderer->Backend().LastFrame()->PixelAt(x, y);
    return c.a > 0.99f && (c.r + c.g + c.b) > 0.2f;
  }

  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_P(MapScreenshotTest, NewPlayer) {
  BuildAt(0);
  Shoot("new_player");
  // The ground strip under the first chunk fills the bottom edge.
  EXPECT_TRUE(Painted(540, GetParam() - 5));
}

TEST_P(MapScreenshotTest, Level26) {
  BuildAt(25);
  Shoot("level_26");
  EXPECT_TRUE(Painted(540, GetParam() / 2));
}

TEST_P(MapScreenshotTest, TopOfTheAuthoredLevels) {
  content.levels = Brakmor::LevelDatabase(std::vector<Brakmor::LevelData>(40, *content.levels.GetLevel(0)));
  BuildAt(39, false);
  Frames(30);
  Shoot("top_of_levels");
  // The first level past the authored ones rests no lower than the content's
  // 0.7 of the band between the menu's bars.
  EXPECT_GE(HeightOf(40), Map().InBand(0.7f) - 1e-3f);
}

TEST_P(MapScreenshotTest, MidDrag) {
  BuildAt(25);
  Press(0.3f);
  MoveTo(0.3f, 0.5f, 10);
  Shoot("mid_drag");
  Release(0.5f);
}

TEST_P(MapScreenshotTest, Settings) {
  BuildAt(25);
  Brakmor::UIController::ShowPage<Brakmor::UISettings>();
  Frames(30);
  Shoot("settings");
}

INSTANTIATE_TEST_SUITE_P(Phones, MapScreenshotTest, ::testing::Values(1920, 2520));

}  // namespace
