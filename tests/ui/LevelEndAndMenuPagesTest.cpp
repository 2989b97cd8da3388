/*
 * Taps through the level-end pages and the main menu, then checks which page is displayed, whether
 * a game is active and how many lives remain. Both fixtures point the data directory at a
 * temporary folder. The level-end fixture builds its pages during set-up, while the menu tests
 * initialise the save and build the pages themselves, because some write progress in between. A
 * level change happens behind an overlay, so most page checks come after a run of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveController.h"
#include "economy/lives/LivesManager.h"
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
    // Has to come before Init, so that anything Init reads comes from the temporary folder.
    engine::DataDirectory::Set(dataDir.Path());
    Brakmor::SaveController::Init(0.0f, true, -1.0f);
    BuildPages();
    // A replay spends a life.
    engine::GameObject::Create("Lives")->AddComponent<Brakmor::LivesManager>(lives);
  }
  void TearDown() override {
    // Pending writes go out while the temporary folder still exists; dataDir is a member and is
    // destroyed only after TearDown returns.
    engine::FileWriter::Flush();
    Brakmor::SaveController::Reset();
    GamePagesTest::TearDown();
  }

  const Brakmor::LivesData lives;
  testing_support::TempDir dataDir;
};

// Next starts a level (the game page comes), home goes back to the menu.
TEST_F(LevelEndPagesTest, CompleteButtonsWaitForTheirPopInThenChangeTheLevelBehindTheOverlay) {
  struct Case {
    engine::Weak<engine::Button> UIComplete::*button;
    bool toTheGame;
  };
  // Both pages are switched off at the top of each pass; otherwise the game page opened by the
  // first case would still be displayed when the second expects only the menu.
  for (const Case& c : {Case{&UIComplete::nextLevelButton, true}, Case{&UIComplete::homeButton, false}}) {
    SCOPED_TRACE(c.toTheGame);
    UIController::DisablePage<UIGame>();
    UIController::DisablePage<UIMainMenu>();
    UIController::ShowPage<UIComplete>();
    Frames(6);
    TapButton(complete->*c.button);  // not popped in yet: nothing to hit
    Frames(30);
    // Still displayed 30 frames after the early tap, so that tap was dropped and not merely
    // delayed.
    EXPECT_TRUE(UIController::IsDisplayed<UIComplete>());
    Frames(120);  // past the count-up, the 1 s delay and the pop
    TapButton(complete->*c.button);
    TapButton(complete->nextLevelButton);  // a second tap while the overlay comes
    TapButton(complete->homeButton);
    // Neither page may show yet, as the change waits for the overlay. After 40 more frames the
    // first tap alone decides which one is displayed.
    EXPECT_FALSE(UIController::IsDisplayed<UIGame>());
    EXPECT_FALSE(UIController::IsDisplayed<UIMainMenu>());
    Frames(40);
    EXPECT_EQ(UIController::IsDisplayed<UIGame>(), c.toTheGame);
    EXPECT_EQ(UIController::IsDisplayed<UIMainMenu>(), !c.toTheGame);
    EXPECT_EQ(Brakmor::GameController::IsGameActive(), c.toTheGame);
    EXPECT_FALSE(UIController::IsDisplayed<UIComplete>());
  }
}

TEST_F(LevelEndPagesTest, GameOverShowsTheReviveTimeAndPulsesTheReviveButtonUntilHidden) {
  UIController::ShowPage<UIGameOver>();
  EXPECT_EQ(gameOver->additionalTimeText.Get()->Text(), "+30 s");
  Frames(90);
  EXPECT_TRUE(gameOver->IsPulsing());
  UIController::HidePage<UIGameOver>();
  Frames(30);
  EXPECT_FALSE(gameOver->IsPulsing());
  EXPECT_FALSE(UIController::IsDisplayed<UIGameOver>());
}

// Menu goes back to the menu; replay and revive (after the video offered
// for it) bring the game page back with a level being played.
TEST_F(LevelEndPagesTest, GameOverButtonsLeaveOrReopenTheLevel) {
  testing_support::StartAds();
  struct Case {
    engine::Weak<engine::Button> UIGameOver::*button;
    bool toTheGame;
  };
  for (const Case& c : {Case{&UIGameOver::menuButton, false}, Case{&UIGameOver::replayButton, true},
                        Case{&UIGameOver::reviveButton, true}}) {
    UIController::DisablePage<UIGame>();
    UIController::DisablePage<UIMainMenu>();
    UIController::ShowPage<UIGameOver>();
    Frames(90);
    TapButton(gameOver->*c.button);
    // Only revive goes through a video; the other two buttons act on the tap alone.
    if (c.button == &UIGameOver::reviveButton) WatchTheVideo();
    Frames(60);
    EXPECT_FALSE(UIController::IsDisplayed<UIGameOver>());
    EXPECT_EQ(UIController::IsDisplayed<UIGame>(), c.toTheGame);
    EXPECT_EQ(UIController::IsDisplayed<UIMainMenu>(), !c.toTheGame);
    EXPECT_EQ(Brakmor::GameController::IsGameActive(), c.toTheGame);
  }
}

// The timer gets a maximum of 60 seconds but is not started. Revive must replace that maximum, not
// resume it: 60 becomes 30, the current time is a full 30 and the label reads 00:30.
TEST_F(LevelEndPagesTest, ReviveRenewsTheClockAndReopensTheGamePage) {
  EnableTimer(60.0f);
  Brakmor::GameplayTimer timer;
  timer.SetMaxTime(60.0f);
  game->SetLevelTimer(&timer);  // expired: zero left, stopped
  testing_support::StartAds();
  UIController::ShowPage<UIGameOver>();
  Frames(90);
  TapButton(gameOver->reviveButton);
  EXPECT_FALSE(timer.IsActive());  // not before the video is watched
  WatchTheVideo();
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
    // No Init or BuildPages here: a test that needs progress sets it between those two calls,
    // before the pages can read it.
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
  // The index counts from zero and the label from one, so 11 shows as LEVEL 12.
  Brakmor::SaveController::GetSaveObject<Brakmor::LevelSave>(Brakmor::LevelSave::SAVE_NAME)->MaxReachedLevelIndex = 11;
  BuildPages();
  // Playing costs a life.
  const Brakmor::LivesData lives;
  engine::GameObject::Create("Lives")->AddComponent<Brakmor::LivesManager>(lives);
  UIController::ShowPage<UIMainMenu>();
  EXPECT_EQ(PlayLabel().Text(), "LEVEL 12");
  Frames(40);
  EXPECT_TRUE(menu->IsPromptPulsing());
  // Counts openings, because IsDisplayed alone could not tell one start from two.
  int gamePages = 0;
  UIController::PageOpened().Add([&](Brakmor::UIPage&, std::type_index type) {
    if (type == typeid(UIGame)) ++gamePages;
  });
  TapButton(menu->playButton);
  TapButton(menu->playButton);  // a second tap while the overlay comes
  Frames(40);
  EXPECT_EQ(gamePages, 1);
  EXPECT_TRUE(UIController::IsDisplayed<UIGame>());
  EXPECT_FALSE(UIController::IsDisplayed<UIMainMenu>());
  Frames(90);
  // Had the second tap been charged as well, 3 would be left.
  EXPECT_EQ(Brakmor::LivesManager::Lives(), 4) << "one life, two seconds after the tap";
  // Shown again, the button takes taps again.
  UIController::DisablePage<UIGame>();
  UIController::ShowPage<UIMainMenu>();
  Frames(40);
  TapButton(menu->playButton);
  Frames(40);
  EXPECT_EQ(gamePages, 2);
}

// Playing costs one life: without one Play starts nothing; the last one is
// enough, the level starts and the count falls to 0.
TEST_F(MainMenuTest, PlayStartsALevelOnlyWithALifeLeftAndTheLastOneIsEnough) {
  struct Case {
    int lives;
    bool starts;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.lives);
    // GoogleTest has already run SetUp, so each pass closes that round before opening a new one,
    // and the last SetUp is matched by the framework's own TearDown. The fixture object stays, so
    // both passes share one temporary folder.
    TearDown();
    SetUp();
    Brakmor::SaveController::Init(0.0f, true, -1.0f);
    BuildPages();
    const Brakmor::LivesData lives;
    engine::GameObject::Create("Lives")->AddComponent<Brakmor::LivesManager>(lives);
    UIController::ShowPage<UIMainMenu>();
    Frames(40);
    // Set just before the tap, so the count is the case's own whatever the manager began with.
    Brakmor::LivesManager::SetLifes(c.lives);
    TapButton(menu->playButton);
    Frames(40);
    EXPECT_EQ(UIController::IsDisplayed<UIMainMenu>(), !c.starts);
    EXPECT_EQ(UIController::IsDisplayed<UIGame>(), c.starts);
    Frames(90);
    // Zero for two reasons: without a life nothing is taken, and with one the start takes it, 1 -
    // 1 = 0.
    EXPECT_EQ(Brakmor::LivesManager::Lives(), 0);
  }
}

// No progress is written, so the highest level reached stays at index 0, shown as LEVEL 1.
TEST_F(MainMenuTest, ANewPlayerIsOfferedLevelOne) {
  Brakmor::SaveController::Init(0.0f, true, -1.0f);
  BuildPages();
  UIController::ShowPage<UIMainMenu>();
  EXPECT_EQ(PlayLabel().Text(), "LEVEL 1");
}

// The shared label last named the level just played; the menu makes it
// name the level its play button starts.
TEST_F(MainMenuTest, TheSharedLevelLabelNamesTheLevelThePlayButtonStarts) {
  Brakmor::SaveController::Init(0.0f, true, -1.0f);
  Brakmor::SaveController::GetSaveObject<Brakmor::LevelSave>(Brakmor::LevelSave::SAVE_NAME)->MaxReachedLevelIndex = 7;
  BuildPages();
  game->UpdateLevelNumber(7);
  UIController::ShowPage<UIMainMenu>();
  EXPECT_TRUE(Brakmor::UILevelNumberText::IsDisplayed());
  EXPECT_EQ(Brakmor::UILevelNumberText::LevelNumberText()->Text(), "LEVEL 8");
  EXPECT_EQ(PlayLabel().Text(), "LEVEL 8");
}

}  // namespace
}  // namespace ui_pages
