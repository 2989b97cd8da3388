#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/GameplayTimer.h"
#include "support/ShotPath.h"
#include "tests/ui/GamePagesFixture.h"
#include "ui/PageStyle.h"

namespace ui_pages {
namespace {

using Brakmor::UIController;

// Each page drawn headless at 1080 x 1920 into a PNG (named by the test, in
// SCREWBOARD_PAGES_SHOTS or the temporary folder). A stand-in board fills
// the screen behind the pages, where the game draws the real one.
class GamePagesScreenshotTest : public GamePagesTest {
 protected:
  void SetUp() override {
    GamePagesTest::SetUp();
    engine::Screen::SetSize(screenSize.x, screenSize.y);
    EnableTimer(75.0f);
    timer.SetMaxTime(75.0f);
    timer.Begin();
    BuildPages();
    engine::RectTransform& board = engine::RectTransform::Create("Board Stand-In", &Root(*canvas));
    board.Stretch(60.0f, 60.0f, 260.0f, 420.0f);
    board.GetTransform().SetSiblingIndex(0);
    Brakmor::PageStyle::AddImage(board, {0.93f, 0.86f, 0.72f, 1.0f}).raycastTarget = false;
    game->SetLevelTimer(&timer);
  }
  void TearDown() override {
    renderer.reset();
    GamePagesTest::TearDown();
  }

  // Drawing in software is slow: only the frame of the picture is drawn.
  void Shoot(const std::string& suffix = "", glm::ivec2 size = {1080, 1920}) {
    renderer = std::make_unique<engine::RenderSystem>(*engine, std::make_unique<engine::SoftwareBackend>(size.x, size.y));
    Frames(1);
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    EXPECT_TRUE(renderer->SaveScreenshot(testing_support::ShotPath("SCREWBOARD_PAGES_SHOTS", name + suffix + ".png")));
  }
  // The pages built again for the screen of a tall phone (9:21) or a tablet (4:3).
  void Resize(glm::ivec2 size) {
    TearDown();
    screenSize = size;
    SetUp();
  }
  engine::Color Pixel(int x, int y) const { return renderer->Backend().LastFrame()->PixelAt(x, y); }

  std::unique_ptr<engine::RenderSystem> renderer;
  Brakmor::GameplayTimer timer;
  glm::ivec2 screenSize{1080, 1920};
};

TEST_F(GamePagesScreenshotTest, main_menu) {
  UIController::ShowPage<Brakmor::UIMainMenu>();
  Frames(90);
  Shoot();
  EXPECT_GT(Pixel(540, 1920 - 440).g, 0.6f);  // the green play button
}

TEST_F(GamePagesScreenshotTest, game_stage_two_of_three) {
  UIController::ShowPage<Brakmor::UIGame>();
  game->UpdateLevelNumber(4);
  game->SpawnLevelStages(3);
  game->SetActiveStage(0);
  game->SetActiveStage(1);
  game->ShowNoMoreMovesIndicator();
  Frames(60);
  Shoot();
  EXPECT_GT(Pixel(540, 1000).r, 0.85f);  // the board shows through
}

TEST_F(GamePagesScreenshotTest, game_stage_complete_overlay) {
  UIController::ShowPage<Brakmor::UIGame>();
  game->UpdateLevelNumber(4);
  game->SpawnLevelStages(3);
  game->SetActiveStage(0);
  Frames(30);
  game->ShowStageComplete([this] { game->SetActiveStage(1); });
  Frames(30);  // covered, holding
  Shoot();
  EXPECT_LT(Pixel(540, 1700).r, 0.4f);  // the board is hidden
}

TEST_F(GamePagesScreenshotTest, level_complete) {
  UIController::ShowPage<Brakmor::UIComplete>();
  Frames(90);
  Shoot();
}

TEST_F(GamePagesScreenshotTest, game_over) {
  UIController::ShowPage<Brakmor::UIGameOver>();
  Frames(90);
  Shoot();
}

TEST_F(GamePagesScreenshotTest, pause) {
  UIController::ShowPage<Brakmor::UIGame>();
  UIController::ShowPage<Brakmor::UIPause>();
  Frames(40);
  Shoot();
  EXPECT_GT(Pixel(540, 1015).g, 0.6f);  // the green continue button
}

TEST_F(GamePagesScreenshotTest, pause_quit_question) {
  UIController::ShowPage<Brakmor::UIGame>();
  UIController::ShowPage<Brakmor::UIPause>();
  Frames(40);
  pause->OnQuitButtonClicked();
  Frames(5);
  Shoot();
  EXPECT_GT(Pixel(540, 1920 - 935).r, 0.8f);  // the red quit button
}

TEST_F(GamePagesScreenshotTest, game_over_add_lives) {
  UIController::ShowPage<Brakmor::UIGameOver>();
  Frames(60);
  gameOver->addLivesPanel.Get()->Show({});
  gameOver->addLivesPanel.Get()->SetTime("19:42");
  Frames(30);
  Shoot();
  EXPECT_GT(Pixel(540, 1920 - 910).g, 0.6f);  // the green free-life button
}

// The reward line counting towards +50, the buttons not there yet.
TEST_F(GamePagesScreenshotTest, level_complete_counting) {
  UIController::ShowPage<Brakmor::UIComplete>();
  Frames(12);
  Shoot();
  const std::string& text = complete->rewardAmountText.Get()->Text();
  EXPECT_TRUE(text != "+0" && text != "+50") << text;
}

// The tallest phone and a tablet: every page keeps its controls on screen.
TEST_F(GamePagesScreenshotTest, pages_on_tall_phone_and_tablet) {
  for (const glm::ivec2 size : {glm::ivec2{1080, 2520}, glm::ivec2{1080, 1440}}) {
    Resize(size);
    const std::string suffix = "_" + std::to_string(size.x) + "x" + std::to_string(size.y);
    UIController::ShowPage<Brakmor::UIComplete>();
    Frames(180);  // the coins have landed and the buttons popped in
    Shoot("_complete" + suffix, size);
    renderer.reset();
    for (engine::Button* button : {complete->homeButton.Get(), complete->multiplyRewardButton.Get()}) {
      const engine::Rect rect = engine::RectTransform::Of(button->GetGameObject()).ScreenRect();
      EXPECT_GE(rect.y, 0.0f);
      EXPECT_LE(rect.y + rect.height, static_cast<float>(size.y));
    }
    UIController::DisablePage<Brakmor::UIComplete>();
    UIController::ShowPage<Brakmor::UIPause>();
    Frames(40);
    Shoot("_pause" + suffix, size);
    renderer.reset();
  }
}

}  // namespace
}  // namespace ui_pages
