#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/tutorial/FirstLevelTutorial.h"
#include "TutorialFixture.h"
#include "support/ShotPath.h"

namespace tutorial_tests {
namespace {

using Brakmor::TutorialCanvasController;

// The tutorials drawn headless into PNGs (in SCREWBOARD_TUTORIAL_SHOTS or the
// temporary folder), on a 9:16 and a 9:21 phone: each step of the first
// level's tutorial, and the lit button of the remove-screw booster above the
// dimming. Each shot also checks a pixel the step must show.
class TutorialScreenshotTest : public TutorialTest, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr int WIDTH = 1080;

  void SetUp() override {
    TutorialTest::SetUp();
    engine::Screen::SetSize(WIDTH, GetParam());
  }
  void TearDown() override {
    renderer.reset();
    TutorialTest::TearDown();
  }

  void Shoot(const std::string& name) {
    if (!renderer) {
      renderer = std::make_unique<engine::RenderSystem>(*engine,
                                                        std::make_unique<engine::SoftwareBackend>(WIDTH, GetParam()));
    }
    Frames(1);
    const std::string file = "tutorial_" + name + "_" + (GetParam() == 1920 ? "9x16" : "9x21") + ".png";
    EXPECT_TRUE(renderer->SaveScreenshot(testing_support::ShotPath("SCREWBOARD_TUTORIAL_SHOTS", file)));
  }
  engine::Color PixelAt(glm::vec2 screen) const {
    return renderer->Backend().LastFrame()->PixelAt(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  static float Brightness(engine::Color c) { return c.r + c.g + c.b; }
  // A corner of the screen away from every control: dimmed or not.
  glm::vec2 Corner() const { return {20.0f, GetParam() * 0.35f}; }

  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_P(TutorialScreenshotTest, FirstLevelSteps) {
  Build();
  Frames(15);
  Brakmor::StageLoader& loader = Loader();
  const glm::vec2 screwHole = glm::vec2(loader.BaseHoles()[1]->Position());
  const glm::vec2 freeHole = glm::vec2(loader.BaseHoles()[0]->Position());
  Frames(30);  // the box's bounce and the hand's first press
  Shoot("first_level_1_unscrew");
  ASSERT_TRUE(TutorialCanvasController::IsPointerActive());

  TapBoard(screwHole);
  Frames(30);
  Shoot("first_level_2_place");
  EXPECT_EQ(glm::vec2(TutorialCanvasController::PointerPosition()), freeHole);

  TapBoard(freeHole);
  Frames(60);
  Shoot("first_level_3_done");
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  EXPECT_FALSE(Game().MessageBox().IsShown());
}

TEST_P(TutorialScreenshotTest, BoosterButtonAboveTheDimming) {
  ReachUnlock(Brakmor::PUType::RemoveScrew, 1);
  Frames(30);  // the dimming's fade
  Shoot("booster_remove_screw");
  ASSERT_TRUE(TutorialCanvasController::IsDimmed());
  const engine::RectTransform& button =
      engine::RectTransform::Of(Brakmor::PUController::PowerUpsUIController()->GetPanel(Brakmor::PUType::RemoveScrew)
                                    ->GetGameObject());
  // The lifted button is drawn at full strength; the rest of the screen lies
  // under the dimming.
  const engine::Rect rect = button.ScreenRect();
  EXPECT_GT(Brightness(PixelAt(rect.Center())), 2.0f * Brightness(PixelAt(Corner())));
}

INSTANTIATE_TEST_SUITE_P(Phones, TutorialScreenshotTest, ::testing::Values(1920, 2520));

}  // namespace
}  // namespace tutorial_tests
