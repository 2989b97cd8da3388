#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveController.h"
#include "engine/io/FileWriter.h"
#include "engine/platform/DataDirectory.h"
#include "game/level/LevelSave.h"
#include "support/TempDir.h"
#include "tests/ui/GamePagesFixture.h"

namespace ui_pages {
namespace {

using Brakmor::UIComplete;
using Brakmor::UIController;
using Brakmor::UIGame;
using Brakmor::UIGameOver;
using Brakmor::UIMainMenu;

class LevelEndPagesTest : public GamePagesTest {
 protected:
  void SetUp() override {
    GamePagesTest::SetUp();
    BuildPages();
  }
};

TEST_F(LevelEndPagesTest, CompleteButtonsWaitForTheirPopInThenChangeTheLevelBehindTheOverlay) {
  struct Case {
    engine::Weak<engine::Button> UIComplete::*button;
    const char* call;
  };
  for (const Case& c : {Case{&UIComplete::nextLevelButton, "LoadNextLevel"}, Case{&UIComplete::homeButton, "ReturnToMenu"}}) {
    Brakmor::GameController::ClearCalls();
    UIController::ShowPage<UIComplete>();
    Frames(6);
    TapButton(complete->*c.button);  // not popped in yet: nothing to hit
    Frames(30);
    EXPECT_TRUE(Calls().empty());
    Frames(60);  // past the 1 s delay and the pop
    TapButton(complete->*c.button);
    TapButton(complete->nextLevelButton);  // a second tap while the overlay comes
    TapButton(complete->homeButton);
    EXPECT_TRUE(Calls().empty());
    Frames(40);
    EXPECT_EQ(Calls(), std::vector<std::string>{c.call}) << c.call;
    EXPECT_FALSE(UIController::IsDisplayed<UIComplete>());
  }
}

TEST_F(LevelEndPagesTest, GameOverShowsTheReviveTimeAndPulsesTheReviveButtonUntilHidden) {
  UIController::ShowPage<UIGameOver>();
  EXPECT_EQ(gameOver->additionalTimeText.Get()->Text(), "+30");
  Frames(90);
  EXPECT_TRUE(gameOver->IsPulsing());
  UIController::HidePage<UIGameOver>();
  Frames(30);
  EXPECT_FALSE(gameOver->IsPulsing());
  EXPECT_FALSE(UIController::IsDisplayed<UIGameOver>());
}

TEST_F(LevelEndPagesTest, GameOverButtonsCallTheGameFlow) {
  struct Case {
    engine::Weak<engine::Button> UIGameOver::*button;
    const char* call;
  };
  for (const Case& c : {Case{&UIGameOver::menuButton, "ReturnToMenu"}, Case{&UIGameOver::replayButton, "ReplayLevel"},
                        Case{&UIGameOver::reviveButton, "Revive"}}) {
    Brakmor::GameController::ClearCalls();
    UIController::ShowPage<UIGameOver>();
    Frames(90);
    TapButton(gameOver->*c.button);
    Frames(30);
    EXPECT_EQ(Calls(), std::vector<std::string>{c.call}) << c.call;
    EXPECT_FALSE(UIController::IsDisplayed<UIGameOver>()) << c.call;
    UIController::DisablePage<UIGame>();
  }
}

TEST_F(LevelEndPagesTest, ReviveRenewsTheClockAndReopensTheGamePage) {
  EnableTimer(60.0f);
  Brakmor::GameplayTimer timer;
  timer.SetMaxTime(60.0f);
  game->SetLevelTimer(&timer);  // expired: zero left, stopped
  UIController::ShowPage<UIGameOver>();
  Frames(90);
  TapButton(gameOver->reviveButton);
  EXPECT_TRUE(timer.IsActive());
  EXPECT_FLOAT_EQ(timer.MaxTime(), 30.0f);
  EXPECT_FLOAT_EQ(timer.CurrentTime(), 30.0f);
  EXPECT_TRUE(UIController::IsDisplayed<UIGame>());
  EXPECT_EQ(game->GameplayTimer()->timerText.Get()->Text(), "00:30");
  EXPECT_TRUE(Brakmor::GameController::IsGameActive());
}

class MainMenuTest : public GamePagesTest {
 protected:
  void SetUp() override {
    GamePagesTest::SetUp();
    engine::DataDirectory::Set(dataDir.Path());
    Brakmor::SaveController::Reset();
  }
  void TearDown() override {
    engine::FileWriter::Flush();
    Brakmor::SaveController::Reset();
    GamePagesTest::TearDown();
  }

  engine::Label& PlayLabel() const { return *menu->playButtonText.Get(); }

  testing_support::TempDir dataDir;
};

TEST_F(MainMenuTest, ThePlayButtonNamesTheHighestLevelReachedAndStartsIt) {
  Brakmor::SaveController::Init(0.0f, true, -1.0f);
  Brakmor::SaveController::GetSaveObject<Brakmor::LevelSave>(Brakmor::LevelSave::SAVE_NAME)->MaxReachedLevelIndex = 11;
  BuildPages();
  UIController::ShowPage<UIMainMenu>();
  EXPECT_EQ(PlayLabel().Text(), "LEVEL 12");
  Frames(40);
  EXPECT_TRUE(menu->IsPromptPulsing());
  TapButton(menu->playButton);
  TapButton(menu->playButton);  // a second tap while the overlay comes
  Frames(40);
  EXPECT_EQ(Calls(), std::vector<std::string>{"LoadLevel 11"});
  EXPECT_FALSE(UIController::IsDisplayed<UIMainMenu>());
  // Shown again, the button takes taps again.
  UIController::ShowPage<UIMainMenu>();
  Frames(40);
  TapButton(menu->playButton);
  Frames(40);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"LoadLevel 11", "LoadLevel 11"}));
}

TEST_F(MainMenuTest, ANewPlayerIsOfferedLevelOne) {
  Brakmor::SaveController::Init(0.0f, true, -1.0f);
  BuildPages();
  UIController::ShowPage<UIMainMenu>();
  EXPECT_EQ(PlayLabel().Text(), "LEVEL 1");
}

TEST_F(MainMenuTest, TheMenuShowsTheSharedLevelLabelWithTheLevelLoadedLast) {
  BuildPages();
  game->UpdateLevelNumber(7);
  UIController::ShowPage<UIMainMenu>();
  EXPECT_TRUE(Brakmor::UILevelNumberText::IsDisplayed());
  EXPECT_EQ(Brakmor::UILevelNumberText::LevelNumberText()->Text(), "LEVEL 7");
}

}  // namespace
}  // namespace ui_pages
