#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "game/GameplayTimer.h"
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
  void Shoot() {
    renderer = std::make_unique<engine::RenderSystem>(*engine, std::make_unique<engine::SoftwareBackend>(1080, 1920));
    Frames(1);
    const char* folder = std::getenv("SCREWBOARD_PAGES_SHOTS");
    const std::filesystem::path dir = folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path();
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    EXPECT_TRUE(renderer->SaveScreenshot((dir / (name + ".png")).string()));
  }
  engine::Color Pixel(int x, int y) const { return renderer->Backend().LastFrame()->PixelAt(x, y); }

  std::unique_ptr<engine::RenderSystem> renderer;
  Brakmor::GameplayTimer timer;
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

}  // namespace
}  // namespace ui_pages
