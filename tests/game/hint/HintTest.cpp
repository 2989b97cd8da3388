// The hint on the game page, through real taps: paid with coins, with a
// watched video or not at all when the video is refused; on a locked board
// it says so and offers the replay for nothing; the first one is the
// lesson's gift; it follows the player's taps from the screw to its hole and
// stands down for anything else, staying paid for while its board stands;
// its button shows when it waits; and a level left, a stage replayed or a
// skin picked while it plans leaves nothing behind.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "economy/CurrenciesController.h"
#include "engine/input/Input.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/hint/HintController.h"
#include "game/tutorial/ITutorial.h"
#include "game/tutorial/TutorialBaseSave.h"
#include "skins/SkinsController.h"
#include "support/GameSceneFixture.h"
#include "support/OfflineAds.h"
#include "ui/UIController.h"
#include "ui/game/HintButton.h"
#include "ui/game/UIGame.h"
#include "ui/pause/UIPause.h"
#include "ui/tutorial/TutorialCanvasController.h"

namespace hint_tests {
namespace {

using Brakmor::CurrenciesController;
using Brakmor::CurrencyType;
using Brakmor::HintController;
using Brakmor::LevelController;
using Brakmor::TutorialCanvasController;
using Brakmor::UIController;
using Brakmor::UIGame;
using Phase = HintController::Phase;
using Charge = HintController::Charge;

constexpr int HINT_COST = 60;
// Fixture levels: one plank between two screws, solvable; and a board whose
// only free hole lies under a plank with no hole there (locked from the start).
constexpr int SOLVABLE = 1;
constexpr int LOCKED = 3;

class HintTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartCurrencies();
    UseBoosterBarBoosters();  // boosters from the first level: the hint button shows there
    testing_support::StartAds();
    SetData({{"gameplayTimer", {{"enabled", true}, {"value", 60.0f}}}});
  }
  void TearDown() override {
    GameSceneTest::TearDown();
    Brakmor::AdsManager::Reset();
    CurrenciesController::Reset();
  }

  static Brakmor::TutorialBaseSave* Lesson() {
    return Brakmor::SaveController::GetSaveObject<Brakmor::TutorialBaseSave>(
        Brakmor::ITutorial::SaveName(Brakmor::TutorialID::Hint));
  }
  void Start(int level, bool lessonSeen = true) {
    Lesson()->isFinished = lessonSeen;
    Build();
    StartLevel(level);
    Frames(90);  // the board comes to rest and the first video loads
  }
  static UIGame& Page() { return *UIController::GetPage<UIGame>(); }
  static HintController& Hint() { return *HintController::Instance(); }
  static glm::vec2 Flat(glm::vec3 p) { return {p.x, p.y}; }
  // Taps the hint button and runs frames until the hint shows or is over.
  // The worker plans in real time, and frames here take next to none: each
  // frame waits a millisecond for it, two seconds at most.
  void TapHint() {
    TapButtonOf(Page().hintButton.Get());
    AwaitPlan();
  }
  void AwaitPlan() {
    for (int frame = 0; frame < 2000; ++frame) {
      if (Hint().CurrentPhase() != Phase::AwaitingRest && Hint().CurrentPhase() != Phase::Planning) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
  }
  // Taps a screw on the board other than `screw` to pick it up; nullptr for none.
  Brakmor::ScrewBehavior* PickAnotherScrewThan(const Brakmor::ScrewBehavior* screw) {
    Brakmor::ScrewBehavior* other = nullptr;
    for (Brakmor::ScrewBehavior* s : Loader().Screws()) {
      if (s->GetGameObject().ActiveSelf() && s != screw) other = s;
    }
    if (other == nullptr) return nullptr;
    TapBoard(Flat(other->Position()));
    Frames(1);
    return other;
  }
  static bool PointsAt(glm::vec3 board) {
    return TutorialCanvasController::IsPointerActive() &&
           glm::length(Flat(TutorialCanvasController::PointerPosition()) - Flat(board)) < 0.01f;
  }
};

TEST_F(HintTest, CoinsPayForAHintThatLeadsTheScrewToItsHoleWithoutHoldingTheCountdown) {
  Start(SOLVABLE);
  CurrenciesController::Set(CurrencyType::Coins, HINT_COST + 5);
  Brakmor::GameplayTimer& timer = *LevelController::GameplayTimer();
  TapButtonOf(Page().hintButton.Get());
  EXPECT_TRUE(timer.IsActive());  // asked for: the countdown runs on
  TapHint();
  ASSERT_EQ(Hint().CurrentPhase(), Phase::PointingAtScrew);
  EXPECT_EQ(Hint().ChargedBy(), Charge::Coins);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 5);
  EXPECT_TRUE(timer.IsActive());
  Brakmor::ScrewBehavior* screw = Hint().Screw();
  Brakmor::BaseHoleBehavior* hole = Hint().Hole();
  ASSERT_NE(screw, nullptr);
  ASSERT_NE(hole, nullptr);
  EXPECT_TRUE(PointsAt(screw->Position()));
  Frames(20);  // the screw pulses
  EXPECT_NE(screw->ShadowSpriteRenderer()->GetTransform().LocalScale().x, 1.0f);

  TapButtonOf(Page().hintButton.Get());  // asked again while shown: the same hint, not paid twice
  EXPECT_EQ(Hint().Screw(), screw);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 5);

  TapBoard(Flat(screw->Position()));
  Frames(1);
  EXPECT_EQ(Hint().CurrentPhase(), Phase::PointingAtHole);
  EXPECT_TRUE(PointsAt(hole->Position()));
  TapBoard(Flat(hole->Position()));
  EXPECT_TRUE(RunUntil([] { return Hint().CurrentPhase() == Phase::None; }, 1.0f));
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  EXPECT_FLOAT_EQ(screw->ShadowSpriteRenderer()->GetTransform().LocalScale().x, 1.0f);
  EXPECT_NEAR(glm::length(Flat(screw->Position()) - Flat(hole->Position())), 0.0f, 0.11f);
}

// Too few coins: a rewarded video, which holds the countdown while it plays
// and pays only when it reports its reward.
TEST_F(HintTest, WithTooFewCoinsAWatchedVideoPaysAndARefusedOneShowsNothing) {
  struct Case {
    engine::Weak<engine::Button> Brakmor::AdDummyController::*answer;
    bool shown;
  };
  for (const Case& c : {Case{&Brakmor::AdDummyController::rewardedVideoCloseButton, false},
                        Case{&Brakmor::AdDummyController::rewardedVideoRewardButton, true}}) {
    SCOPED_TRACE(c.shown);
    Start(SOLVABLE);
    CurrenciesController::Set(CurrencyType::Coins, HINT_COST - 1);
    TapHint();
    ASSERT_EQ(Hint().CurrentPhase(), Phase::Paying);
    Frames(1);
    ASSERT_TRUE(testing_support::DummyAds()->IsRewardedVideoShown());
    EXPECT_TRUE(LevelController::GameplayTimer()->IsHeldBy(Brakmor::TimerHold::FullScreenAd));
    engine::Input::QueueTap(testing_support::CentreOf(testing_support::DummyAds()->*c.answer));
    Frames(3);
    EXPECT_FALSE(LevelController::GameplayTimer()->IsHeldBy(Brakmor::TimerHold::FullScreenAd));
    EXPECT_EQ(Hint().IsShown(), c.shown);
    EXPECT_EQ(Hint().ChargedBy(), c.shown ? Charge::Video : Charge::None);
    EXPECT_EQ(TutorialCanvasController::IsPointerActive(), c.shown);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), HINT_COST - 1);
    TearDown();
    SetUp();
  }
}

TEST_F(HintTest, ALockedBoardSaysSoOffersTheReplayAndChargesNothing) {
  Start(LOCKED);
  CurrenciesController::Set(CurrencyType::Coins, 500);
  TapHint();
  EXPECT_EQ(Hint().CurrentPhase(), Phase::None);
  EXPECT_TRUE(Hint().FoundNoWayOut());
  EXPECT_EQ(Hint().ChargedBy(), Charge::None);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 500);
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  Brakmor::ReplayPopupBehavior& offer = *Page().replayPopupBehavior.Get();
  EXPECT_TRUE(offer.IsOpened());
  EXPECT_EQ(offer.noteText.Get()->Text(), HintController::NO_WAY_OUT);
  // The offer opened by the replay button reads as always.
  Frames(20);  // slid in
  TapButtonOf(offer.exitButton.Get());
  Frames(30);
  ASSERT_FALSE(offer.IsOpened());
  TapButtonOf(Page().replayButton.Get());
  ASSERT_TRUE(offer.IsOpened());
  EXPECT_EQ(offer.noteText.Get()->Text(), Brakmor::ReplayPopupBehavior::DEFAULT_NOTE);
}

TEST_F(HintTest, TheFirstHintIsTheLessonsGiftRecordedInTheSaveAndTheNextIsPaid) {
  Start(SOLVABLE, false);
  CurrenciesController::Set(CurrencyType::Coins, HINT_COST);
  TapHint();
  ASSERT_TRUE(Hint().IsShown());
  EXPECT_EQ(Hint().ChargedBy(), Charge::Lesson);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), HINT_COST);
  EXPECT_TRUE(Lesson()->isFinished);
  EXPECT_TRUE(Page().MessageBox().IsShown());
  // Putting the screw back down is something else: the hint goes and its
  // lesson is over; asked again on the same board, it is the same gift.
  Brakmor::ScrewBehavior* screw = Hint().Screw();
  TapBoard(Flat(screw->Position()));
  Frames(1);
  TapBoard(Flat(screw->Position()));
  Frames(2);
  EXPECT_EQ(Hint().CurrentPhase(), Phase::Kept);
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  EXPECT_FALSE(Page().MessageBox().IsShown());
  Frames(40);
  TapHint();
  ASSERT_TRUE(Hint().IsShown());
  EXPECT_EQ(Hint().Screw(), screw);
  EXPECT_EQ(Hint().ChargedBy(), Charge::Lesson);
  EXPECT_FALSE(Page().MessageBox().IsShown());
  // Its move made, the next hint is paid.
  const glm::vec2 hole = Flat(Hint().Hole()->Position());
  TapBoard(Flat(screw->Position()));
  Frames(1);
  TapBoard(hole);
  Frames(60);
  TapHint();
  ASSERT_TRUE(Hint().IsShown());
  EXPECT_EQ(Hint().ChargedBy(), Charge::Coins);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
  EXPECT_FALSE(Page().MessageBox().IsShown());
}

// Picking another screw hides the hint, which shows again free when asked
// for on the same board; a hint asked for after its move was made is the
// plan's next move, and paid.
TEST_F(HintTest, AnotherScrewHidesTheHintAndTheHintAfterAMoveIsThePlansNext) {
  Start(SOLVABLE);
  CurrenciesController::Set(CurrencyType::Coins, 10 * HINT_COST);
  TapHint();
  ASSERT_TRUE(Hint().IsShown());
  Brakmor::ScrewBehavior* hinted = Hint().Screw();
  Brakmor::ScrewBehavior* other = PickAnotherScrewThan(hinted);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(Hint().CurrentPhase(), Phase::Kept);
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  TapBoard(Flat(other->Position()));  // down again
  Frames(40);

  int moves = 0;
  while (LevelController::DisplayedLevelIndex() == SOLVABLE && moves < 6) {
    const int coins = CurrenciesController::Get(CurrencyType::Coins);
    TapHint();
    ASSERT_TRUE(Hint().IsShown()) << "move " << moves;
    if (moves == 0) {
      EXPECT_EQ(Hint().Screw(), hinted);
    }
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), moves == 0 ? coins : coins - HINT_COST) << moves;
    const glm::vec2 hole = Flat(Hint().Hole()->Position());
    TapBoard(Flat(Hint().Screw()->Position()));
    Frames(1);
    TapBoard(hole);
    ++moves;
    RunUntil([] { return LevelController::DisplayedLevelIndex() != SOLVABLE || Hint().CurrentPhase() == Phase::None; },
             1.0f);
    Frames(60);
  }
  EXPECT_EQ(LevelController::DisplayedLevelIndex(), SOLVABLE + 1);  // won by hints alone
}

// A popup over the board hides a paid hint, which shows again once it
// closes; asked again, it costs nothing. A move made elsewhere changes the
// board: the hint after it is planned afresh and paid.
TEST_F(HintTest, APaidHintComesBackAfterThePausePageAndIsPaidOnceWhileItsBoardStands) {
  Start(SOLVABLE);
  CurrenciesController::Set(CurrencyType::Coins, 10 * HINT_COST);
  TapHint();
  ASSERT_TRUE(Hint().IsShown());
  Brakmor::ScrewBehavior* hinted = Hint().Screw();
  const int paidOnce = 9 * HINT_COST;
  ASSERT_EQ(CurrenciesController::Get(CurrencyType::Coins), paidOnce);

  TapButtonOf(Page().exitButton.Get());
  ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIPause>(); }, 1.0f));
  Frames(60);  // slid in: its buttons take taps
  EXPECT_FALSE(Hint().IsShown());
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  TapButtonOf(UIController::GetPage<Brakmor::UIPause>()->continueButton.Get());
  EXPECT_TRUE(RunUntil([] { return Hint().IsShown(); }, 2.0f));
  EXPECT_EQ(Hint().Screw(), hinted);
  EXPECT_TRUE(PointsAt(hinted->Position()));
  Frames(10);
  TapHint();
  EXPECT_EQ(Hint().Screw(), hinted);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), paidOnce);

  // The other screw into the free hole away from the plank.
  Brakmor::ScrewBehavior* other = PickAnotherScrewThan(hinted);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(Hint().CurrentPhase(), Phase::Kept);
  TapBoard({3.0f, -4.0f});
  Frames(90);
  TapHint();
  ASSERT_TRUE(Hint().IsShown());
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), paidOnce - HINT_COST);
}

// Asked while the screw of the last move still slides, the hint waits for
// the board to come to rest, and the button shows it is busy meanwhile.
TEST_F(HintTest, WhileTheHintWaitsForTheBoardItsButtonShowsItIsBusy) {
  Start(SOLVABLE);
  CurrenciesController::Set(CurrencyType::Coins, 10 * HINT_COST);
  TapBoard({1.5f, 0.0f});  // into the free hole beside the plank's middle
  TapBoard({0.05f, 0.0f});
  ASSERT_FALSE(Brakmor::LiveBoard::IsAtRest(Loader()));
  engine::Label& glyph = *Page().hintButton.Get()->GetComponent<Brakmor::HintButton>()->glyph.Get();
  TapButtonOf(Page().hintButton.Get());
  Frames(2);
  EXPECT_EQ(Hint().CurrentPhase(), Phase::AwaitingRest);
  EXPECT_TRUE(Hint().IsBusy());
  EXPECT_EQ(glyph.Text(), Brakmor::HintButton::BUSY_GLYPH);
  AwaitPlan();
  Frames(1);
  EXPECT_TRUE(Hint().IsShown());
  EXPECT_EQ(glyph.Text(), Brakmor::HintButton::GLYPH);
}

// While the worker plans, or between two slices of the plan, the board it
// was read from goes: nothing of it is touched afterwards (the sanitizer
// build watches), and the next board's hint is planned afresh.
TEST_F(HintTest, ABoardTakenDownWhilePlanningLeavesNothingBehind) {
  struct Case {
    const char* what;
    void (*act)();
  };
  for (const bool worker : {true, false}) {
    for (const Case& c : {Case{"another level", [] { Brakmor::GameController::LoadLevel(SOLVABLE + 1); }},
                          Case{"the stage replayed", [] { Brakmor::GameController::ReplayStage(); }},
                          Case{"a skin picked", [] { Brakmor::SkinsController::Instance()->SelectSkin("night"); }},
                          Case{"the menu", [] { Brakmor::GameController::ReturnToMenu(); }}}) {
      SCOPED_TRACE(std::string(c.what) + (worker ? ", on the worker" : ", in slices"));
      Start(SOLVABLE);
      Hint().SetPlansInBackground(worker);
      CurrenciesController::Set(CurrencyType::Coins, HINT_COST);
      TapButtonOf(Page().hintButton.Get());
      RunUntil([] { return Hint().CurrentPhase() == Phase::Planning; }, 1.0f);
      ASSERT_EQ(Hint().CurrentPhase(), Phase::Planning);
      c.act();
      AwaitPlan();
      Frames(60);
      if (std::string(c.what) == "a skin picked") {
        // The skin waits for the stage to be taken down: the board stands, and so does its hint.
        EXPECT_TRUE(Hint().IsShown());
      } else {
        EXPECT_EQ(Hint().CurrentPhase(), Phase::None);
        EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), HINT_COST);
      }
      TearDown();
      SetUp();
    }
  }
}

}  // namespace
}  // namespace hint_tests
