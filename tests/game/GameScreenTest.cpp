// The game page during a level, through real taps: the replay-stage offer
// paid with exactly its price in coins, refused with less, and what it does
// to the countdown; and the stage-complete card, behind which the next
// stage's countdown never runs.
#include <gtest/gtest.h>

#include "economy/CurrenciesController.h"
#include "economy/CurrenciesDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "support/GameSceneFixture.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"

namespace {

using Brakmor::CurrenciesController;
using Brakmor::CurrencyType;
using Brakmor::LevelController;
using Brakmor::UIController;
using Brakmor::UIGame;

constexpr int REPLAY_COST = 50;

class GameScreenTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartCurrencies();
  }
  void TearDown() override {
    GameSceneTest::TearDown();
    CurrenciesController::Reset();
  }

  // Level 1 of the fixtures (one plank between two screws) with the screw at
  // (1.5, 0) moved into the free hole beside the plank's middle, (0.05, 0).
  void StartAndMove(bool timer) {
    SetData({{"replayStageCost", REPLAY_COST}, {"gameplayTimer", {{"enabled", timer}, {"value", 60.0f}}}});
    Build();
    StartLevel(1);
    TapBoard({1.5f, 0.0f});
    TapBoard({0.05f, 0.0f});
    Frames(40);
    ASSERT_EQ(ScrewAt({1.5f, 0.0f}), nullptr);
  }
  static UIGame& Page() { return *UIController::GetPage<UIGame>(); }
  static Brakmor::ReplayPopupBehavior& Offer() { return *Page().replayPopupBehavior.Get(); }
  void OpenOffer() {
    TapButtonOf(Page().replayButton.Get());
    Frames(20);  // slid in
    ASSERT_TRUE(Offer().IsOpened());
  }
};

TEST_F(GameScreenTest, ExactlyTheReplayCostInCoinsStartsTheStageOverAndSpendsThemAll) {
  StartAndMove(true);
  CurrenciesController::Set(CurrencyType::Coins, REPLAY_COST);
  OpenOffer();
  Brakmor::GameplayTimer& timer = *LevelController::GameplayTimer();
  EXPECT_FALSE(timer.IsActive());  // paused while the offer is open
  EXPECT_EQ(Offer().coinsText.Get()->Text(), "50");
  TapButtonOf(Offer().coinsButton.Get()->GetComponent<engine::Button>());
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
  Frames(2);
  EXPECT_NE(ScrewAt({1.5f, 0.0f}), nullptr);  // the stage as it began
  EXPECT_FLOAT_EQ(timer.CurrentTime(), 60.0f);
  ASSERT_TRUE(RunUntil([] { return !Offer().IsOpened(); }, 1.0f));
  EXPECT_TRUE(timer.IsActive());
}

TEST_F(GameScreenTest, WithTooFewCoinsTheOfferStaysOpenAndTakesNothing) {
  StartAndMove(true);
  CurrenciesController::Set(CurrencyType::Coins, REPLAY_COST - 1);
  OpenOffer();
  engine::Button& pay = *Offer().coinsButton.Get()->GetComponent<engine::Button>();
  EXPECT_FALSE(pay.interactable);
  TapButtonOf(&pay);
  Frames(30);
  EXPECT_TRUE(Offer().IsOpened());
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), REPLAY_COST - 1);
  EXPECT_EQ(ScrewAt({1.5f, 0.0f}), nullptr);

  // Closed, the countdown runs again once the panel has slid away.
  TapButtonOf(Offer().exitButton.Get());
  Frames(1);
  EXPECT_FALSE(LevelController::GameplayTimer()->IsActive());
  Frames(30);
  EXPECT_FALSE(Offer().IsOpened());
  EXPECT_TRUE(LevelController::GameplayTimer()->IsActive());
}

TEST_F(GameScreenTest, WithoutACountdownTheOfferLeavesTheTimerAlone) {
  StartAndMove(false);
  EXPECT_FALSE(Page().GameplayTimer()->GetGameObject().ActiveSelf());
  Brakmor::GameplayTimer& timer = *LevelController::GameplayTimer();
  ASSERT_FALSE(timer.IsActive());
  OpenOffer();
  TapButtonOf(Offer().exitButton.Get());
  Frames(30);
  EXPECT_FALSE(Offer().IsOpened());
  EXPECT_FALSE(timer.IsActive());  // never resumed into running
}

// Level 0 of the fixtures has three stages. While the card covers the board
// the new stage's countdown stands full; it starts as the cover lifts.
TEST_F(GameScreenTest, TheNextCountdownDoesNotRunWhileItsBoardIsHidden) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", 40.0f}}}});
  Build();
  StartLevel(0);
  for (Brakmor::PlankBehavior* plank : Loader().Planks()) plank->DestroyPlank();
  Brakmor::StageCompletePopup& popup = *Page().stageCompletePopup.Get();
  Brakmor::GameplayTimer& timer = *LevelController::GameplayTimer();
  bool swapped = false;
  int hiddenFramesOfTheNewStage = 0;
  for (int frame = 0; frame < 180 && popup.GetGameObject().ActiveSelf(); ++frame) {
    Frames(1);
    if (LevelController::Stage() == &LevelController::Level()->Stages()[1] && Loader().StageLoaded()) swapped = true;
    if (swapped && popup.GetGameObject().GetComponent<engine::CanvasGroup>()->alpha >= 0.999f) {
      ++hiddenFramesOfTheNewStage;
      EXPECT_FLOAT_EQ(timer.CurrentTime(), 40.0f);
    }
  }
  EXPECT_TRUE(swapped);
  EXPECT_LE(hiddenFramesOfTheNewStage, 1);
  EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
  EXPECT_LT(timer.CurrentTime(), 40.0f);  // running once the board shows
}

}  // namespace
