#pragma once
// The game's pages on one root canvas, in the order the game scene stacks
// them (menu, the shared level label, game, pause, level complete, game over),
// initialised by the page system. No level controller runs: the game flow
// only changes pages and its is-a-level-being-played flag.
#include <nlohmann/json.hpp>

#include "engine/json/JsonReader.h"
#include "engine/ui/Button.h"
#include "game/GameController.h"
#include "support/OfflineAds.h"
#include "tests/ui/PageFixture.h"
#include "ui/complete/UICompleteLayout.h"
#include "ui/game/UIGameLayout.h"
#include "ui/gameover/UIGameOverLayout.h"
#include "ui/menu/UIMainMenuLayout.h"
#include "ui/pause/UIPauseLayout.h"

namespace ui_pages {

class GamePagesTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    engine::Screen::SetSize(1080, 1920);
    Brakmor::GameController::SetData(Brakmor::GameData{});
  }
  void TearDown() override {
    PageTest::TearDown();
    Brakmor::GameController::SetData(Brakmor::GameData{});
  }

  // Builds and initialises the pages (after any settings the test makes).
  void BuildPages() {
    Brakmor::UIController& controller = MakeRoot();
    engine::RectTransform& root = Root(*canvas);
    menu = &Brakmor::UIMainMenuLayout::Build(root);
    label = &Brakmor::UIGameLayout::BuildLevelLabel(root);
    game = &Brakmor::UIGameLayout::Build(root, *label);
    pause = &Brakmor::UIPauseLayout::Build(root);
    complete = &Brakmor::UICompleteLayout::Build(root);
    gameOver = &Brakmor::UIGameOverLayout::Build(root);
    controller.Init();
    controller.InitPages();
  }

  // Game settings with the countdown on, `seconds` a stage.
  static void EnableTimer(float seconds) {
    Brakmor::GameData data;
    engine::JsonReader reader(true);
    reader.Read(nlohmann::json{{"gameplayTimer", {{"enabled", true}, {"value", seconds}}}}, data, "");
    EXPECT_TRUE(reader.Ok());
    Brakmor::GameController::SetData(data);
  }

  // A finger on the middle of the button, through the pointer path.
  void TapButton(const engine::Weak<engine::Button>& button) {
    ASSERT_NE(button.Get(), nullptr);
    Tap(engine::RectTransform::Of(button.Get()->GetGameObject()).ScreenRect().Center());
  }

  // Presses GET REWARD on the placeholder video an offer opened (after
  // testing_support::StartAds and its first second), and lets the answer arrive.
  void WatchTheVideo() {
    Frames(1);
    ASSERT_NE(testing_support::DummyAds(), nullptr);
    Tap(testing_support::CentreOf(testing_support::DummyAds()->rewardedVideoRewardButton));
    Frames(1);
  }

  Brakmor::UIMainMenu* menu = nullptr;
  Brakmor::UILevelNumberText* label = nullptr;
  Brakmor::UIGame* game = nullptr;
  Brakmor::UIPause* pause = nullptr;
  Brakmor::UIComplete* complete = nullptr;
  Brakmor::UIGameOver* gameOver = nullptr;
};

}  // namespace ui_pages
