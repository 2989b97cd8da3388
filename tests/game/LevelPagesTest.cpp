#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/audio/AudioController.h"
#include "core/audio/MusicSource.h"
#include "economy/CurrenciesController.h"
#include "economy/CurrenciesDatabase.h"
#include "economy/lives/LivesManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/FileWriter.h"
#include "engine/json/ContentFile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/time/Time.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/board/PlankBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUUIController.h"
#include "game/powerups/PUUIPurchasePanel.h"
#include "support/GameSceneFixture.h"
#include "support/OwnDataDirectory.h"
#include "support/OfflineAds.h"
#include "ui/complete/UIComplete.h"
#include "ui/game/ReplayPopupBehavior.h"
#include "ui/game/UIGame.h"
#include "ui/gameover/UIGameOver.h"
#include "ui/lives/AddLivesPanel.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/pause/UIPause.h"

namespace level_pages_test {
namespace {

using Brakmor::AudioController;
using Brakmor::CurrenciesController;
using Brakmor::CurrencyType;
using Brakmor::GameController;
using Brakmor::LevelController;
using Brakmor::LivesManager;
using Brakmor::UIController;

constexpr int THREE_STAGES_LEVEL = 0;
// Any level but the last, so that next goes on to another.
constexpr int NOT_THE_LAST_LEVEL = 2;
// A plank pinned by screws at (-1, -1) and (1, -1).
constexpr int TWO_SCREWS_LEVEL = 4;
constexpr int BEFORE_TWO_SCREWS_LEVEL = 3;

// The game scene with coins, lives and the offline ads, saving into a
// folder of each test's own; pages are reached through taps on their buttons.
class LevelPagesTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartCurrencies();
    testing_support::StartAds();
  }
  void TearDown() override {
    GameSceneTest::TearDown();
    CurrenciesController::Reset();
  }

  void Play(int level, float stageSeconds) {
    SetData({{"gameplayTimer", {{"enabled", stageSeconds > 0.0f}, {"value", stageSeconds}}}});
    Build();
    StartLevel(level);
    Frames(30);  // the exit button fades in
  }
  static Brakmor::UIPause& Pause() { return *UIController::GetPage<Brakmor::UIPause>(); }
  static Brakmor::UIGameOver& GameOver() { return *UIController::GetPage<Brakmor::UIGameOver>(); }
  static Brakmor::UIComplete& Complete() { return *UIController::GetPage<Brakmor::UIComplete>(); }
  static Brakmor::GameplayTimer& Timer() { return *LevelController::GameplayTimer(); }

  void OpenPause() {
    TapButtonOf(UIController::GetPage<Brakmor::UIGame>()->exitButton.Get());
    Frames(30);  // the card is up
  }
  void AskToQuit() {
    TapButtonOf(Pause().quitButton.Get());
    Frames(5);  // the question is laid out
  }
  void WatchTheVideo(bool watched) {
    Frames(1);
    Brakmor::AdDummyController* ads = testing_support::DummyAds();
    ASSERT_NE(ads, nullptr);
    TapScreen(testing_support::CentreOf(watched ? ads->rewardedVideoRewardButton : ads->rewardedVideoCloseButton));
    Frames(1);
  }
  void FailOnTime() {
    ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIGameOver>(); }, 8.0f));
    Frames(90);  // the buttons pop in
  }
  // Every plank gone: the level is won and the complete page opens.
  void Win() {
    for (Brakmor::PlankBehavior* plank : Loader().Planks()) plank->DestroyPlank();
    ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIComplete>(); }, 4.0f));
  }
  static int Clicks() {
    const auto& sounds = AudioController::StartedSounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), "buttonSound"));
  }
  static int Coins() { return CurrenciesController::Get(CurrencyType::Coins); }
  void RunSeconds(float seconds) { Frames(static_cast<int>(seconds / DT + 0.5f)); }

  testing_support::OwnDataDirectory dataDir{"sb-pages"};
};

// With the countdown on, the clock stands for as long as the page is open
// and runs on after continue or close; with it off, the page touches no clock.
TEST_F(LevelPagesTest, PauseHoldsTheCountdownOnlyWhenLevelsRunAgainstOne) {
  struct Case {
    float stageSeconds;
    engine::Weak<engine::Button> Brakmor::UIPause::*leave;
  };
  for (const Case& c : {Case{60.0f, &Brakmor::UIPause::continueButton}, Case{60.0f, &Brakmor::UIPause::closeButton},
                        Case{0.0f, &Brakmor::UIPause::continueButton}}) {
    SCOPED_TRACE(c.stageSeconds);
    TearDown();
    SetUp();
    Play(TWO_SCREWS_LEVEL, c.stageSeconds);
    const bool timed = c.stageSeconds > 0.0f;
    EXPECT_EQ(Timer().IsActive(), timed);
    const int clicks = Clicks();
    OpenPause();
    EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIPause>());
    EXPECT_FALSE(Timer().IsActive());
    const float held = Timer().CurrentTime();
    Frames(60);
    EXPECT_FLOAT_EQ(Timer().CurrentTime(), held);
    TapButtonOf((Pause().*c.leave).Get());
    Frames(30);
    EXPECT_FALSE(UIController::IsDisplayed<Brakmor::UIPause>());
    EXPECT_EQ(Timer().IsActive(), timed);
    if (timed) {
      EXPECT_LT(Timer().CurrentTime(), held);
    }
    EXPECT_EQ(Clicks(), clicks + 2);
  }
}

// The board takes no tap while the pause page is open, not even the one
// that closes it (the screw lies under the continue button), and does
// again once the page is gone.
TEST_F(LevelPagesTest, TheBoardIgnoresTapsWhilePaused) {
  Play(TWO_SCREWS_LEVEL, 60.0f);
  OpenPause();
  TapBoard({-1.0f, -1.0f});
  EXPECT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), nullptr);
  Frames(30);
  EXPECT_FALSE(UIController::IsDisplayed<Brakmor::UIPause>());
  TapBoard({-1.0f, -1.0f});
  EXPECT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), ScrewAt({-1.0f, -1.0f}));
}

TEST_F(LevelPagesTest, OpeningThePausePageAgainAndAgainLeavesOneListenerOnEachAnswer) {
  Play(TWO_SCREWS_LEVEL, 60.0f);
  for (int i = 0; i < 5; ++i) {
    OpenPause();
    TapButtonOf(Pause().closeButton.Get());
    Frames(30);
  }
  const Brakmor::UILevelQuitPopUp& popup = *Pause().levelQuitPopUp.Get();
  EXPECT_EQ(popup.OnConfirmExitEvent.Count(), 1u);
  EXPECT_EQ(popup.OnCancelExitEvent.Count(), 1u);
}

// A quit costs a life only at full lives; it leaves behind the overlay for
// the menu. Cancelled, the question goes and the pause page stays, clock held.
TEST_F(LevelPagesTest, QuittingCostsALifeOnlyAtFullLives) {
  struct Case {
    int lives;
    int after;
  };
  for (const Case& c : {Case{5, 4}, Case{3, 3}, Case{0, 0}}) {
    SCOPED_TRACE(c.lives);
    TearDown();
    SetUp();
    Play(TWO_SCREWS_LEVEL, 60.0f);
    LivesManager::SetLifes(c.lives);
    OpenPause();
    AskToQuit();
    TapButtonOf(Pause().levelQuitPopUp.Get()->closeBigButton.Get());
    EXPECT_FALSE(Pause().levelQuitPopUp.Get()->IsShown());
    EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIPause>());
    EXPECT_FALSE(Timer().IsActive());
    EXPECT_EQ(LivesManager::Lives(), c.lives);

    AskToQuit();
    const int clicks = Clicks();
    TapButtonOf(Pause().levelQuitPopUp.Get()->confirmButton.Get());
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(LivesManager::Lives(), c.after);
    TapButtonOf(Pause().levelQuitPopUp.Get()->confirmButton.Get());  // again while the overlay comes
    EXPECT_EQ(LivesManager::Lives(), c.after);
    EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIGame>());  // the overlay covers the screen first
    ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIMainMenu>(); }, 1.0f));
    EXPECT_FALSE(UIController::IsDisplayed<Brakmor::UIPause>());
    EXPECT_FALSE(UIController::IsDisplayed<Brakmor::UIGame>());
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_EQ(LivesManager::Lives(), c.after);
  }
}

// Play takes its life two seconds after the tap; a quit before then pays
// that life instead of a second one, a quit after it costs nothing more
// until the lives are full again.
TEST_F(LevelPagesTest, OneStartAndItsQuitCostAtMostOneLife) {
  struct Case {
    const char* what;
    float quitAfter;  // seconds of play before the pause page opens
    bool refill;      // the lives are full again before the quit
    int lives;        // once the menu is back and the start's delay is long past
  };
  for (const Case& c : {Case{"quit while the start's life is still to be taken", 0.5f, false, 4},
                        Case{"quit after it was taken", 2.5f, false, 4},
                        Case{"quit once the lives are full again", 2.5f, true, 4}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    SetData({{"gameplayTimer", {{"enabled", true}, {"value", 60.0f}}}});
    Build();
    RunSeconds(1.0f);  // the menu is in
    ASSERT_EQ(LivesManager::Lives(), 5);
    TapButtonOf(UIController::GetPage<Brakmor::UIMainMenu>()->playButton.Get());
    ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIGame>() && LevelController::IsLevelLoaded(); },
                         1.0f));
    RunSeconds(c.quitAfter);
    if (c.refill) LivesManager::SetLifes(5);
    OpenPause();
    AskToQuit();
    TapButtonOf(Pause().levelQuitPopUp.Get()->confirmButton.Get());
    ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIMainMenu>(); }, 1.0f));
    RunSeconds(3.0f);
    EXPECT_EQ(LivesManager::Lives(), c.lives);
  }
}

// A revive renews the clock to the revive's time, whatever a stage is
// given, and the board plays on exactly as the countdown left it.
TEST_F(LevelPagesTest, AReviveGivesTheReviveTimeAndKeepsTheBoard) {
  struct Case {
    float stageSeconds;
    float reviveSeconds;
  };
  for (const Case& c : {Case{2.0f, 30.0f}, Case{3.0f, 12.0f}}) {
    SCOPED_TRACE(c.reviveSeconds);
    TearDown();
    SetUp();
    SetData({{"additionalTimerTimeOnFail", c.reviveSeconds}});
    Play(TWO_SCREWS_LEVEL, c.stageSeconds);
    FailOnTime();
    std::vector<glm::vec3> screws;
    for (const Brakmor::ScrewBehavior* screw : Loader().Screws()) screws.push_back(screw->Position());
    const glm::vec3 plank = Loader().Planks().front()->Position();
    EXPECT_EQ(GameOver().additionalTimeText.Get()->Text(), "+" + std::to_string(static_cast<int>(c.reviveSeconds)) + " s");

    TapButtonOf(GameOver().reviveButton.Get());
    WatchTheVideo(false);
    EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIGameOver>());  // refused: nothing happens
    EXPECT_FALSE(Timer().IsActive());
    TapButtonOf(GameOver().reviveButton.Get());
    WatchTheVideo(true);
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_TRUE(LevelController::IsRaycastEnabled());
    EXPECT_NEAR(Timer().CurrentTime(), c.reviveSeconds, 0.05f);
    for (size_t i = 0; i < screws.size(); ++i) EXPECT_EQ(Loader().Screws()[i]->Position(), screws[i]);
    EXPECT_NEAR(glm::length(Loader().Planks().front()->Position() - plank), 0.0f, 1e-3f);
    Frames(30);
    EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIGame>());
  }
}

// Replay spends a life and starts the level again from its first stage;
// without a life it opens the add-lives panel, whose video gives the life
// the next replay spends.
TEST_F(LevelPagesTest, ReplaySpendsALifeOrOffersOne) {
  Play(THREE_STAGES_LEVEL, 2.0f);
  LivesManager::SetLifes(3);
  FailOnTime();
  TapButtonOf(GameOver().replayButton.Get());
  EXPECT_EQ(LivesManager::Lives(), 2);
  ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIGame>() && LevelController::IsLevelLoaded(); },
                       2.0f));
  EXPECT_EQ(LevelController::StageId(), 0);
  EXPECT_TRUE(GameController::IsGameActive());

  LivesManager::SetLifes(0);
  FailOnTime();
  TapButtonOf(GameOver().replayButton.Get());
  Brakmor::AddLivesPanel& panel = *GameOver().addLivesPanel.Get();
  EXPECT_TRUE(panel.IsOpened());
  EXPECT_TRUE(Brakmor::AddLivesPanel::IsPanelOpened());
  EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIGameOver>());
  Frames(30);  // slid in
  EXPECT_EQ(panel.livesAmountText.Get()->Text(), "0");
  EXPECT_EQ(panel.timeText.Get()->Text(), LivesManager::DurationText());
  TapButtonOf(panel.button.Get());
  WatchTheVideo(true);
  EXPECT_EQ(LivesManager::Lives(), 1);
  EXPECT_FALSE(Brakmor::AddLivesPanel::IsPanelOpened());
  Frames(30);
  EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
  TapButtonOf(GameOver().replayButton.Get());
  EXPECT_EQ(LivesManager::Lives(), 0);
  ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIGame>(); }, 2.0f));
}

// The complete page counts the reward up and flies it into the counter,
// which holds the balance before it until the coins land; a watched video
// triples it on top (+150 for 50, 200 in all), a refused one goes on to the
// next level. A level of no reward shows no reward line and no offer.
TEST_F(LevelPagesTest, TheCompletePageShowsTheRewardAndTriplesItForAVideo) {
  enum class Offer { None, Watched, Refused };
  struct Case {
    int reward;
    Offer offer;
    int earned;
  };
  for (const Case& c : {Case{50, Offer::Watched, 200}, Case{50, Offer::Refused, 50}, Case{50, Offer::None, 50},
                        Case{0, Offer::None, 0}}) {
    SCOPED_TRACE(c.earned);
    TearDown();
    SetUp();
    SetData({{"coinsRewardPerLevel", c.reward}});
    Play(NOT_THE_LAST_LEVEL, 60.0f);
    const int before = Coins();
    Win();
    Brakmor::UIComplete& page = Complete();
    // The heading names the level won, on one line.
    const engine::Label& heading = *page.headingText.Get();
    EXPECT_EQ(heading.Text(), "LEVEL " + std::to_string(NOT_THE_LAST_LEVEL + 1) + " COMPLETE");
    EXPECT_EQ(heading.LineCount(), 1);
    EXPECT_LE(heading.PreferredWidth(), engine::RectTransform::Of(heading.GetGameObject()).SizeDelta().x);
    engine::Button& multiply = *page.multiplyRewardButton.Get();
    engine::Button& next = *page.nextLevelButton.Get();
    const engine::Label& counter = *page.coinsPanelUI.Get()->Text();
    EXPECT_EQ(counter.Text(), std::to_string(before)) << "the coins have not landed";
    const Brakmor::Currency* coins = Brakmor::CurrenciesController::GetCurrency(Brakmor::CurrencyType::Coins);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(page.rewardCoinIcon.Get()->picture, coins->Icon()) << "the coin beside the reward is the counter's";
    Frames(10);
    if (c.reward > 0) {
      const std::string& text = page.rewardAmountText.Get()->Text();
      EXPECT_TRUE(text != "+0" && text != "+50") << text << ": counting up";
    }
    EXPECT_FALSE(next.interactable);
    ASSERT_TRUE(RunUntil([&] { return next.interactable; }, 5.0f));
    EXPECT_EQ(Coins(), before + c.reward);
    EXPECT_EQ(counter.Text(), std::to_string(before + c.reward));
    EXPECT_EQ(multiply.interactable, c.reward > 0);
    EXPECT_EQ(page.rewardLabel.Transform()->LocalScale().x > 0.5f, c.reward > 0);
    if (c.offer == Offer::None) continue;

    TapButtonOf(&multiply);
    EXPECT_FALSE(next.interactable);
    WatchTheVideo(c.offer == Offer::Watched);
    if (c.offer == Offer::Refused) {
      ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIGame>(); }, 1.0f));
      EXPECT_EQ(LevelController::DisplayedLevelIndex(), NOT_THE_LAST_LEVEL + 1);
    } else {
      ASSERT_TRUE(RunUntil([&] { return next.interactable; }, 5.0f));
      EXPECT_EQ(page.rewardAmountText.Get()->Text(), "+150");
      EXPECT_FALSE(multiply.interactable);
      EXPECT_EQ(counter.Text(), std::to_string(before + c.earned));
    }
    EXPECT_EQ(Coins(), before + c.earned);
  }
}

// Every offer that pays for a rewarded video pays only when the video reports
// its reward: not when the player closes it early, not when none can be shown.
// The boosters are those of tests/game/fixtures/boosterbar, whose remove-screw
// pack is bought with a video.
TEST_F(LevelPagesTest, AVideoPaysOnlyWhenItReportsItsReward) {
  enum class Answer { Watched, Refused, NoVideo };
  struct Offer {
    const char* name;
    // Plays the level up to the offer and answers its video button.
    std::function<engine::Button*()> open;
    std::function<bool()> paid;
  };
  static int coinsBefore = 0;
  const std::vector<Offer> offers{
      {"replay-stage offer",
       [this] {
         Play(TWO_SCREWS_LEVEL, 60.0f);
         Brakmor::UIGame& game = *UIController::GetPage<Brakmor::UIGame>();
         TapButtonOf(game.replayButton.Get());
         Frames(30);
         return game.replayPopupBehavior.Get()->adButton.Get();
       },
       // Replaying closes the offer and lets the stage's countdown run again.
       [] {
         const Brakmor::ReplayPopupBehavior& offer = *UIController::GetPage<Brakmor::UIGame>()->replayPopupBehavior.Get();
         return !offer.canvas.Get()->Enabled() && Timer().IsActive();
       }},
      {"booster purchase popup",
       [this] {
         Play(TWO_SCREWS_LEVEL, 60.0f);
         Brakmor::PUUIController& bar = *Brakmor::PUController::PowerUpsUIController();
         TapButtonOf(bar.GetPanel(Brakmor::PUType::RemoveScrew)->button.Get());
         Frames(1);
         EXPECT_TRUE(bar.PowerUpPurchasePanel()->IsOpened());
         return bar.PowerUpPurchasePanel()->purchaseRVButton.Get();
       },
       [] { return Brakmor::PUController::PowerUpAmount(Brakmor::PUType::RemoveScrew) > 0; }},
      {"game-over revive",
       [this] {
         Play(TWO_SCREWS_LEVEL, 2.0f);
         FailOnTime();
         return GameOver().reviveButton.Get();
       },
       [] { return !UIController::IsDisplayed<Brakmor::UIGameOver>() || Timer().IsActive(); }},
      {"add-lives panel",
       [this] {
         Play(TWO_SCREWS_LEVEL, 2.0f);
         LivesManager::SetLifes(0);
         FailOnTime();
         TapButtonOf(GameOver().replayButton.Get());
         Frames(30);
         return GameOver().addLivesPanel.Get()->button.Get();
       },
       [] { return LivesManager::Lives() > 0; }},
      {"level-complete reward",
       [this] {
         Play(NOT_THE_LAST_LEVEL, 60.0f);
         Win();
         engine::Button* next = Complete().nextLevelButton.Get();
         EXPECT_TRUE(RunUntil([next] { return next->interactable; }, 5.0f));
         coinsBefore = Coins();
         return Complete().multiplyRewardButton.Get();
       },
       [] { return Coins() > coinsBefore; }},
  };
  for (const Offer& offer : offers) {
    for (const Answer answer : {Answer::Watched, Answer::Refused, Answer::NoVideo}) {
      SCOPED_TRACE(std::string(offer.name) + (answer == Answer::Watched   ? ": watched"
                                              : answer == Answer::Refused ? ": closed early"
                                                                          : ": no video"));
      TearDown();
      SetUp();
      UseBoosterBarBoosters();
      RunSeconds(1.5f);  // the first video loads
      engine::Button* video = offer.open();
      ASSERT_NE(video, nullptr);
      if (answer == Answer::NoVideo) Brakmor::AdsManager::Reset();
      TapButtonOf(video);
      if (answer != Answer::NoVideo) WatchTheVideo(answer == Answer::Watched);
      Frames(60);
      EXPECT_EQ(offer.paid(), answer == Answer::Watched);
    }
  }
}

// Next starts the following level with an interstitial (when one may show)
// requested on the way; home goes back to the menu and gives a life back.
TEST_F(LevelPagesTest, NextAsksForAnInterstitialAndHomeGivesALifeBack) {
  struct Case {
    engine::Weak<engine::Button> Brakmor::UIComplete::*button;
    bool toTheGame;
  };
  for (const Case& c : {Case{&Brakmor::UIComplete::nextLevelButton, true},
                        Case{&Brakmor::UIComplete::homeButton, false}}) {
    SCOPED_TRACE(c.toTheGame);
    TearDown();
    SetUp();
    Play(NOT_THE_LAST_LEVEL, 60.0f);
    LivesManager::SetLifes(3);
    Win();
    ASSERT_TRUE(RunUntil([] { return Complete().nextLevelButton.Get()->interactable; }, 5.0f));
    Brakmor::AdsManager::SetInterstitialDelayTime(0.0f);
    int interstitials = 0;
    Brakmor::AdsManager::AdDisplayed().Add([&](Brakmor::AdProvider, Brakmor::AdType type) {
      if (type == Brakmor::AdType::Interstitial) ++interstitials;
    });
    TapButtonOf((Complete().*c.button).Get());
    ASSERT_TRUE(RunUntil([] { return !UIController::IsDisplayed<Brakmor::UIComplete>(); }, 1.0f));
    Frames(30);
    EXPECT_EQ(UIController::IsDisplayed<Brakmor::UIGame>(), c.toTheGame);
    EXPECT_EQ(UIController::IsDisplayed<Brakmor::UIMainMenu>(), !c.toTheGame);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(LivesManager::Lives(), c.toTheGame ? 3 : 4);
  }
}


// What a player can open over the board and close again: the pause page or
// the replay-stage offer.
struct Holder {
  const char* name;
  engine::Weak<engine::Button> Brakmor::UIGame::*open;
  Brakmor::TimerHold hold;
};
const Holder HOLDERS[] = {{"pause", &Brakmor::UIGame::exitButton, Brakmor::TimerHold::Pause},
                          {"replay offer", &Brakmor::UIGame::replayButton, Brakmor::TimerHold::ReplayOffer}};

Brakmor::UIGame& Game() { return *UIController::GetPage<Brakmor::UIGame>(); }
bool IsOpen(const Holder& holder) {
  return holder.hold == Brakmor::TimerHold::Pause ? UIController::IsDisplayed<Brakmor::UIPause>()
                                                  : Game().replayPopupBehavior.Get()->IsOpened();
}

// Opened as the last plank of a stage falls, the page or offer still holds
// the clock once the next stage has begun, until the player closes it.
TEST_F(LevelPagesTest, APageOpenedAsAStageEndsHoldsTheNextStagesClock) {
  for (const Holder& holder : HOLDERS) {
    SCOPED_TRACE(holder.name);
    TearDown();
    SetUp();
    Play(THREE_STAGES_LEVEL, 60.0f);
    for (Brakmor::PlankBehavior* plank : Loader().Planks()) plank->DestroyPlank();
    TapButtonOf((Game().*holder.open).Get());
    ASSERT_TRUE(RunUntil([] { return LevelController::StageId() == 1 && !Loader().Planks().empty(); }, 4.0f));
    Frames(60);
    EXPECT_TRUE(IsOpen(holder));
    EXPECT_FALSE(Timer().IsActive());
    EXPECT_FLOAT_EQ(Timer().CurrentTime(), 60.0f);
    if (holder.hold == Brakmor::TimerHold::Pause) {
      TapButtonOf(Pause().continueButton.Get());
    } else {
      TapButtonOf(Game().replayPopupBehavior.Get()->exitButton.Get());
    }
    Frames(30);
    EXPECT_FALSE(IsOpen(holder));
    EXPECT_TRUE(Timer().IsActive());
    EXPECT_LT(Timer().CurrentTime(), 60.0f);
  }
}

// Opened as the level's last plank falls, the page or offer closes with
// the level: the next level opens on the board with its clock running.
TEST_F(LevelPagesTest, APageOpenedAsTheLevelEndsClosesWithIt) {
  for (const Holder& holder : HOLDERS) {
    SCOPED_TRACE(holder.name);
    TearDown();
    SetUp();
    Play(BEFORE_TWO_SCREWS_LEVEL, 60.0f);
    TapButtonOf((Game().*holder.open).Get());
    Win();
    EXPECT_FALSE(IsOpen(holder));
    EXPECT_TRUE(Timer().Holders().empty());
    GameController::LoadNextLevel();
    Frames(30);
    EXPECT_FALSE(IsOpen(holder));
    EXPECT_TRUE(Timer().IsActive());
    TapBoard({-1.0f, -1.0f});  // the board takes taps again
    EXPECT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), ScrewAt({-1.0f, -1.0f}));
  }
}

// A purchase popup still open when the countdown runs out is gone with the
// level: the replayed level's board takes taps.
TEST_F(LevelPagesTest, APurchaseOfferedAsTheLevelIsLostClosesWithIt) {
  UseBoosterBarBoosters();
  Play(TWO_SCREWS_LEVEL, 2.0f);
  Brakmor::PUUIController& bar = *Brakmor::PUController::PowerUpsUIController();
  TapButtonOf(bar.GetPanel(Brakmor::PUType::RemoveScrew)->button.Get());
  Frames(1);
  ASSERT_TRUE(bar.PowerUpPurchasePanel()->IsOpened());
  FailOnTime();
  EXPECT_FALSE(bar.PowerUpPurchasePanel()->IsOpened());
  TapButtonOf(GameOver().replayButton.Get());
  ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIGame>() && LevelController::IsLevelLoaded(); }, 4.0f));
  Frames(60);
  EXPECT_FALSE(bar.PowerUpPurchasePanel()->IsOpened());
  TapBoard({-1.0f, -1.0f});
  EXPECT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), ScrewAt({-1.0f, -1.0f}));
}

// A freeze is one holder among others: ending under the pause page it
// leaves the clock held, and a pause closed during a freeze leaves it frozen.
TEST_F(LevelPagesTest, AFreezeAndThePauseEachHoldTheClock) {
  for (const bool freezeEndsFirst : {true, false}) {
    SCOPED_TRACE(freezeEndsFirst);
    TearDown();
    SetUp();
    Play(TWO_SCREWS_LEVEL, 60.0f);
    Brakmor::PUController::AddPowerUp(Brakmor::PUType::Timer, 1);
    ASSERT_TRUE(Brakmor::PUController::UsePowerUp(Brakmor::PUType::Timer));
    const Brakmor::PUBehavior& freeze = *Brakmor::PUController::GetPowerUpBehavior(Brakmor::PUType::Timer);
    const float held = Timer().CurrentTime();
    OpenPause();
    if (freezeEndsFirst) {
      ASSERT_TRUE(RunUntil([&] { return !freeze.IsBusy(); }, 12.0f));
      Frames(30);
      EXPECT_FALSE(Timer().IsActive());
      EXPECT_FLOAT_EQ(Timer().CurrentTime(), held);
      TapButtonOf(Pause().continueButton.Get());
      Frames(30);
    } else {
      TapButtonOf(Pause().continueButton.Get());
      Frames(30);
      EXPECT_TRUE(freeze.IsBusy());
      EXPECT_FALSE(Timer().IsActive());
      ASSERT_TRUE(RunUntil([&] { return !freeze.IsBusy(); }, 12.0f));
      Frames(1);
    }
    EXPECT_TRUE(Timer().IsActive());
    EXPECT_LT(Timer().CurrentTime(), held);
  }
}

// An interstitial or a rewarded video over a level holds game time, the
// countdown and the music until it closes; then all go on from there.
TEST_F(LevelPagesTest, AFullScreenAdHoldsTheGameUntilItCloses) {
  struct Case {
    const char* ad;
    bool interstitial;
  };
  for (const Case& c : {Case{"interstitial", true}, Case{"rewarded video", false}}) {
    SCOPED_TRACE(c.ad);
    TearDown();
    SetUp();
    engine::AudioSystem audio(*engine, engine::AudioSystem::Output::Silent);
    Play(TWO_SCREWS_LEVEL, 60.0f);
    Frames(60);  // the first ads have loaded
    const engine::AudioSource& music =
        *Brakmor::MusicSource::ActiveMusicSource()->GetComponent<engine::AudioSource>();
    if (c.interstitial) {
      Brakmor::AdsManager::ShowInterstitial({}, true);
    } else {
      Brakmor::AdsManager::ShowRewardBasedVideo([](bool) {}, true);
    }
    const float gameTime = engine::Time::GameTime();
    const float countdown = Timer().CurrentTime();
    const float playback = music.PlaybackTime();
    Frames(120);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::GameTime(), gameTime);
    EXPECT_FLOAT_EQ(Timer().CurrentTime(), countdown);
    EXPECT_EQ(Timer().Holders(), std::vector<std::string>{"FullScreenAd"});
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.PlaybackTime(), playback);

    Brakmor::AdDummyController& ads = *testing_support::DummyAds();
    TapScreen(testing_support::CentreOf(c.interstitial ? ads.interstitialCloseButton : ads.rewardedVideoRewardButton));
    Frames(30);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_GT(engine::Time::GameTime(), gameTime);
    EXPECT_TRUE(Timer().IsActive());
    EXPECT_LT(Timer().CurrentTime(), countdown);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(music.PlaybackTime(), playback);
  }
}

// However a level is left, a booster picked and not spent is picked no more.
TEST_F(LevelPagesTest, LeavingALevelUnselectsTheBooster) {
  struct Case {
    const char* way;
    float stageSeconds;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"completed", 60.0f, [this] { Win(); }},
      {"failed", 2.0f, [this] { FailOnTime(); }},
      {"quit", 60.0f,
       [this] {
         OpenPause();
         AskToQuit();
         TapButtonOf(Pause().levelQuitPopUp.Get()->confirmButton.Get());
         ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIMainMenu>(); }, 1.0f));
       }},
      {"replayed", 60.0f,
       [this] {
         GameController::ReplayLevel();
         Frames(60);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    TearDown();
    SetUp();
    Play(TWO_SCREWS_LEVEL, c.stageSeconds);
    ASSERT_TRUE(Brakmor::PUController::SelectPowerUp(Brakmor::PUType::DestroyPlank));
    c.leave();
    EXPECT_EQ(Brakmor::PUController::SelectedPU(), nullptr);
    EXPECT_FALSE(Brakmor::PUController::GetPowerUpBehavior(Brakmor::PUType::DestroyPlank)->IsSelected());
  }
}

}  // namespace
}  // namespace level_pages_test
