#include <gtest/gtest.h>

#include "game/GameController.h"
#include "game/LevelController.h"
#include "support/GameSceneFixture.h"
#include "support/OfflineAds.h"
#include "ui/complete/UIComplete.h"
#include "ui/game/UIGame.h"
#include "ui/gameover/UIGameOver.h"
#include "ui/menu/UIMainMenu.h"

namespace play_tests {
namespace {

using Brakmor::LevelController;
using Brakmor::UIController;

// The three-stage fixture level played from the menu through taps on the
// screen, the way a player does: in each stage the screw under the plank
// goes up into the free hole and the plank falls.
class PlayThroughTest : public testing_support::GameSceneTest {
 protected:
  static constexpr float STAGE_X[] = {0.0f, -2.0f, 2.0f};

  void StartFromTheMenu() {
    Build();
    ASSERT_TRUE(UIController::IsDisplayed<Brakmor::UIMainMenu>());
    Frames(60);
    TapButtonOf(UIController::GetPage<Brakmor::UIMainMenu>()->playButton.Get());
    ASSERT_TRUE(RunUntil([] { return LevelController::IsLevelLoaded(); }, 2.0f));
    EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIGame>());
    Frames(15);  // past the physics hold
  }

  // Plays stage `stage` (being on the board) to its end.
  void PlayStage(int stage) {
    ASSERT_EQ(LevelController::StageId(), stage);
    const float x = STAGE_X[stage];
    TapScreen(ScreenPointOf({x, -1.0f}));
    TapScreen(ScreenPointOf({x, 2.0f}));
    ASSERT_TRUE(RunUntil([&] { return LevelController::StageId() == stage + 1; }, 5.0f)) << "stage " << stage;
    if (stage + 1 < 3) {
      ASSERT_TRUE(RunUntil([] { return !Loader().StageLoaded(); }, 2.0f));
      ASSERT_TRUE(RunUntil([] { return Loader().StageLoaded(); }, 1.0f));
      Frames(15);
    }
  }
};

TEST_F(PlayThroughTest, ALevelOfThreeStagesIsWonThroughTaps) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", 60.0f}}}});
  StartFromTheMenu();
  for (int stage = 0; stage < 3; ++stage) PlayStage(stage);
  ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIComplete>(); }, 2.0f));
  EXPECT_FALSE(UIController::IsDisplayed<Brakmor::UIGame>());
  EXPECT_FALSE(Brakmor::GameController::IsGameActive());
  EXPECT_EQ(LevelController::DisplayedLevelIndex(), 1);
  EXPECT_EQ(LevelController::MaxReachedLevelIndex(), 1);
  EXPECT_EQ(LevelController::GetCurrentLevelReward(), 50);
}

TEST_F(PlayThroughTest, ALevelLostOnTimeIsWonAfterARevive) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", SHORTEST_COUNTDOWN}}}, {"additionalTimerTimeOnFail", 30.0f}});
  testing_support::StartAds();
  StartFromTheMenu();
  PlayStage(0);
  ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIGameOver>(); }, SHORTEST_COUNTDOWN + 2.0f));
  EXPECT_FALSE(LevelController::IsRaycastEnabled());
  // Stage 1 stays on the board as it was, for a revive to continue.
  EXPECT_NE(ScrewAt({-2.0f, -1.0f}), nullptr);
  TapScreen(ScreenPointOf({-2.0f, -1.0f}));  // ignored while the level is over
  EXPECT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), nullptr);

  Frames(120);  // the buttons pop in
  TapButtonOf(UIController::GetPage<Brakmor::UIGameOver>()->reviveButton.Get());
  EXPECT_FALSE(Brakmor::GameController::IsGameActive());  // the video first
  Frames(1);
  TapScreen(testing_support::CentreOf(testing_support::DummyAds()->rewardedVideoRewardButton));
  Frames(1);
  EXPECT_TRUE(Brakmor::GameController::IsGameActive());
  EXPECT_NEAR(LevelController::GameplayTimer()->CurrentTime(), 30.0f, 0.05f);  // one frame ran
  Frames(30);
  EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIGame>());
  PlayStage(1);
  PlayStage(2);
  ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIComplete>(); }, 2.0f));
  EXPECT_EQ(LevelController::DisplayedLevelIndex(), 1);
}

// A plank that leaves the board after the countdown ran out (one still
// falling, say) completes nothing behind the game-over page; a revive
// counts it, and the stage it finished is done.
TEST_F(PlayThroughTest, APlankLeavingAfterTheCountdownCountsOnlyOnARevive) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", SHORTEST_COUNTDOWN}}}});
  testing_support::StartAds();
  StartFromTheMenu();
  ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIGameOver>(); }, SHORTEST_COUNTDOWN + 2.0f));
  const int reached = LevelController::MaxReachedLevelIndex();
  for (Brakmor::PlankBehavior* plank : Loader().Planks()) plank->DestroyPlank();
  Frames(60);
  EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIGameOver>());
  EXPECT_EQ(LevelController::StageId(), 0);
  EXPECT_EQ(LevelController::MaxReachedLevelIndex(), reached);
  Brakmor::GameController::Revive();
  EXPECT_EQ(LevelController::StageId(), 1);
}

}  // namespace
}  // namespace play_tests
