// The booster bar on the game page, driven through real taps: buttons locked
// below their level and announced at it, page by page; the purchase popup
// for a booster that has run out, with the way to pay its settings name; and
// the floating message of a used booster. The boosters are those of
// tests/game/fixtures/boosterbar: extra hole and remove screw from level 5
// (none owned; one paid with coins, one with a video), destroy plank and the
// freeze from the start.
#include <gtest/gtest.h>

#include "BoostersFixture.h"
#include "economy/CurrenciesController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/RaycastController.h"
#include "game/powerups/PUUIController.h"
#include "support/OfflineAds.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"
#include "ui/menu/UIMainMenu.h"

namespace boosters_test {
namespace {

using Brakmor::CurrenciesController;
using Brakmor::CurrencyType;
using Brakmor::PUUIBehavior;
using Brakmor::PUUIController;

class PUUIControllerTest : public BoostersTest {
 protected:
  void SetUp() override {
    BoostersTest::SetUp();
    UseBoosterBarBoosters();
    StartCurrencies();
  }

  void TearDown() override {
    Brakmor::AdsManager::Reset();
    BoostersTest::TearDown();
  }

  // Loads displayed level `index` and leaves any announcement open.
  void Load(int index) {
    Brakmor::UIController::DisablePage<Brakmor::UIMainMenu>();
    Brakmor::GameController::LoadLevel(index);
    Frames(15);
  }
  static PUUIController& Bar() { return *PUController::PowerUpsUIController(); }
  static PUUIBehavior& Button(PUType type) { return *Bar().GetPanel(type); }
  static bool Shown(const engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
  static Brakmor::PUUIUnlockPanel& Unlock() { return *Bar().PowerUpUnlockPanel(); }
  static Brakmor::PUUIPurchasePanel& Purchase() { return *Bar().PowerUpPurchasePanel(); }
};

TEST_F(PUUIControllerTest, BelowItsLevelABoosterIsLockedAndAtItsLevelItIsAnnouncedOnePageEach) {
  Build();
  ASSERT_NE(PUController::PowerUpsUIController(), nullptr);
  ASSERT_EQ(Bar().UIBehaviors().size(), 4u);
  EXPECT_EQ(Bar().GetPanel(PUType::DestroyPlank)->Settings()->Type(), PUType::DestroyPlank);

  Load(3);  // level 4
  EXPECT_FALSE(Unlock().IsOpened());
  for (const PUType type : {PUType::AddExtraHole, PUType::RemoveScrew}) {
    PUUIBehavior& button = Button(type);
    EXPECT_TRUE(button.IsLocked());
    EXPECT_TRUE(Shown(button.lockStateObject.Get()));
    EXPECT_FALSE(Shown(button.defaultElementsObjects.Get()));
    EXPECT_EQ(button.lockText.Get()->Text(), "LEVEL 5");
  }
  EXPECT_FALSE(Button(PUType::DestroyPlank).IsLocked());
  // A locked button ignores taps: no purchase popup although none is owned.
  TapButtonOf(Button(PUType::AddExtraHole).button.Get());
  Frames(1);
  EXPECT_FALSE(Purchase().IsOpened());

  Load(4);  // level 5: both are announced, the booster of level 0 never
  EXPECT_FALSE(Button(PUType::AddExtraHole).IsLocked());
  EXPECT_TRUE(Shown(Button(PUType::AddExtraHole).defaultElementsObjects.Get()));
  ASSERT_TRUE(Unlock().IsOpened());
  ASSERT_EQ(Unlock().UnlockedPowerUps().size(), 2u);
  EXPECT_EQ(Unlock().UnlockedPowerUps()[0]->Type(), PUType::AddExtraHole);
  EXPECT_EQ(Unlock().UnlockedPowerUps()[1]->Type(), PUType::RemoveScrew);
  EXPECT_EQ(Unlock().powerUpPurchaseDescriptionText.Get()->Text(), "Drill a new hole anywhere on open board.");
  EXPECT_TRUE(Brakmor::LevelController::IsRaycastEnabled());
  EXPECT_TRUE(Brakmor::LevelController::Instance()->GetComponent<Brakmor::RaycastController>()->IsRaycastBlockedByUI());

  TapButtonOf(Unlock().closeButton.Get());
  Frames(1);
  EXPECT_TRUE(Unlock().IsOpened());
  EXPECT_EQ(Unlock().PageIndex(), 1);
  EXPECT_EQ(Unlock().powerUpPurchaseDescriptionText.Get()->Text(), "Pull out any screw on the board.");
  EXPECT_FALSE(Button(PUType::AddExtraHole).Settings()->IsUnlocked());
  EXPECT_FALSE(Button(PUType::RemoveScrew).Settings()->IsUnlocked());

  TapButtonOf(Unlock().closeButton.Get());
  Frames(1);
  EXPECT_FALSE(Unlock().IsOpened());
  EXPECT_TRUE(Button(PUType::AddExtraHole).Settings()->IsUnlocked());
  EXPECT_TRUE(Button(PUType::RemoveScrew).Settings()->IsUnlocked());
  EXPECT_FALSE(Button(PUType::DestroyPlank).Settings()->IsUnlocked());
  EXPECT_FALSE(Brakmor::LevelController::Instance()->GetComponent<Brakmor::RaycastController>()->IsRaycastBlockedByUI());

  Load(4);  // shown once only
  EXPECT_FALSE(Unlock().IsOpened());
}

TEST_F(PUUIControllerTest, TheFreezeButtonAppearsOnlyWithTheCountdown) {
  for (const bool timer : {false, true}) {
    SCOPED_TRACE(timer);
    TearDown();
    SetUp();
    SetData({{"gameplayTimer", {{"enabled", timer}, {"value", 60.0f}}}});
    Build();
    Load(0);
    EXPECT_EQ(Button(PUType::Timer).IsActive(), timer);
    EXPECT_EQ(Shown(&Button(PUType::Timer).GetGameObject()), timer);
    EXPECT_TRUE(Shown(&Button(PUType::DestroyPlank).GetGameObject()));
  }
}

// With none left the button shows the purchase badge and opens the purchase
// popup, which offers the way to pay the booster's settings name.
TEST_F(PUUIControllerTest, WithNoneLeftATapOpensThePurchasePopupWithItsWayToPay) {
  struct Case {
    PUType type;
    bool withCoins;
    const char* amount;
    const char* title;
  };
  const Case cases[] = {{PUType::AddExtraHole, true, "x1", "EXTRA HOLE"},
                        {PUType::RemoveScrew, false, "x2", "REMOVE SCREW"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.type));
    TearDown();
    SetUp();
    Build();
    Load(4);
    TapButtonOf(Unlock().closeButton.Get());
    TapButtonOf(Unlock().closeButton.Get());
    Frames(1);
    PUUIBehavior& button = Button(c.type);
    EXPECT_TRUE(Shown(button.amountPurchaseObject.Get()));
    EXPECT_FALSE(Shown(button.amountContainerObject.Get()));
    TapButtonOf(button.button.Get());
    Frames(1);  // laid out
    ASSERT_TRUE(Purchase().IsOpened());
    EXPECT_EQ(Purchase().Settings()->Type(), c.type);
    EXPECT_EQ(Shown(&Purchase().purchaseButton.Get()->GetGameObject()), c.withCoins);
    EXPECT_EQ(Shown(&Purchase().purchaseRVButton.Get()->GetGameObject()), !c.withCoins);
    EXPECT_EQ(Purchase().powerUpPurchaseAmountText.Get()->Text(), c.amount);
    EXPECT_EQ(Purchase().powerUpPurchaseTitleText.Get()->Text(), c.title) << "the popup names what it sells";
    EXPECT_EQ(PUController::SelectedPU(), nullptr);
    TapButtonOf(Purchase().smallCloseButton.Get());
    EXPECT_FALSE(Purchase().IsOpened());
  }
}

TEST_F(PUUIControllerTest, CoinsBuyAPackOnlyWhenTheyCoverThePriceAndTheBoosterIsThenUsable) {
  Build();
  Load(4);
  TapButtonOf(Unlock().closeButton.Get());
  TapButtonOf(Unlock().closeButton.Get());
  Frames(1);
  CurrenciesController::Set(CurrencyType::Coins, 99);
  TapButtonOf(Button(PUType::AddExtraHole).button.Get());
  Frames(1);  // laid out
  ASSERT_TRUE(Purchase().IsOpened());
  EXPECT_EQ(Purchase().powerUpPurchasePriceText.Get()->Text(), "100");
  TapButtonOf(Purchase().purchaseButton.Get());
  EXPECT_TRUE(Purchase().IsOpened());  // too few: nothing bought, still open
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 99);
  EXPECT_EQ(Amount(PUType::AddExtraHole), 0);

  CurrenciesController::Set(CurrencyType::Coins, 100);
  TapButtonOf(Purchase().purchaseButton.Get());
  Frames(1);
  EXPECT_FALSE(Purchase().IsOpened());
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
  EXPECT_EQ(Amount(PUType::AddExtraHole), 1);
  PUUIBehavior& button = Button(PUType::AddExtraHole);
  EXPECT_TRUE(Shown(button.amountContainerObject.Get()));
  EXPECT_EQ(button.amountText.Get()->Text(), "1");

  // Now a tap selects it, with its outline.
  TapButtonOf(button.button.Get());
  Frames(1);
  EXPECT_EQ(PUController::SelectedPU(), button.Behavior());
  EXPECT_TRUE(Shown(button.selectedOutlineObject.Get()));
  TapButtonOf(button.button.Get());  // a second tap puts it back
  Frames(1);
  EXPECT_EQ(PUController::SelectedPU(), nullptr);
  EXPECT_FALSE(Shown(button.selectedOutlineObject.Get()));
}

// A tap on a booster with none left puts back the one selected before the
// purchase popup opens over the board.
TEST_F(PUUIControllerTest, WithNoneLeftATapUnselectsTheSelectedBoosterBeforeThePurchasePopupOpens) {
  Build();
  Load(4);
  TapButtonOf(Unlock().closeButton.Get());
  TapButtonOf(Unlock().closeButton.Get());
  Frames(1);
  PUUIBehavior& selected = Button(PUType::DestroyPlank);
  TapButtonOf(selected.button.Get());
  Frames(1);
  ASSERT_EQ(PUController::SelectedPU(), selected.Behavior());
  const Brakmor::PUBehavior* selectedAtOpening = selected.Behavior();
  const engine::EventToken opened = Brakmor::UIController::PopupOpened().Add(
      [&](Brakmor::IPopupWindow&, bool) { selectedAtOpening = PUController::SelectedPU(); });
  TapButtonOf(Button(PUType::AddExtraHole).button.Get());
  Frames(1);
  Brakmor::UIController::PopupOpened().Remove(opened);
  ASSERT_TRUE(Purchase().IsOpened());
  EXPECT_EQ(selectedAtOpening, nullptr);
  EXPECT_EQ(PUController::SelectedPU(), nullptr);
  EXPECT_FALSE(selected.Behavior()->IsSelected());
  EXPECT_FALSE(Shown(selected.selectedOutlineObject.Get()));
}

// The freeze's button wears its busy cover while the clock stands still.
TEST_F(PUUIControllerTest, TheBusyCoverShowsWhileTheFreezeRunsAndGoesWhenItEnds) {
  Build();
  Load(0);
  PUUIBehavior& freeze = Button(PUType::Timer);
  EXPECT_FALSE(Shown(freeze.busyStateVisualsObject.Get()));
  TapButtonOf(freeze.button.Get());
  Frames(1);
  ASSERT_TRUE(freeze.Behavior()->IsBusy());
  EXPECT_TRUE(Shown(freeze.busyStateVisualsObject.Get()));
  ASSERT_TRUE(RunUntil([&] { return !freeze.Behavior()->IsBusy(); }, 11.0f));
  Frames(1);
  EXPECT_FALSE(Shown(freeze.busyStateVisualsObject.Get()));
}

// The purchase popup's video: closed early it pays nothing and the popup
// stays; watched, it pays the pack and the popup closes.
TEST_F(PUUIControllerTest, APurchasePopupVideoRefusedPaysNoBoosterAndWatchedPaysThePack) {
  testing_support::StartAds();
  Build();
  Load(4);
  TapButtonOf(Unlock().closeButton.Get());
  TapButtonOf(Unlock().closeButton.Get());
  ASSERT_TRUE(RunUntil([] { return Brakmor::AdsManager::IsRewardBasedVideoLoaded(); }, 2.0f));
  TapButtonOf(Button(PUType::RemoveScrew).button.Get());
  Frames(1);  // laid out
  ASSERT_TRUE(Purchase().IsOpened());
  struct Case {
    engine::Weak<engine::Button> Brakmor::AdDummyController::*answer;
    int owned;
    bool stillOpen;
  };
  for (const Case& c : {Case{&Brakmor::AdDummyController::rewardedVideoCloseButton, 0, true},
                        Case{&Brakmor::AdDummyController::rewardedVideoRewardButton, 2, false}}) {
    SCOPED_TRACE(c.owned);
    ASSERT_TRUE(RunUntil([] { return Brakmor::AdsManager::IsRewardBasedVideoLoaded(); }, 2.0f));
    TapButtonOf(Purchase().purchaseRVButton.Get());
    Frames(1);
    ASSERT_TRUE(testing_support::DummyAds()->IsRewardedVideoShown());
    TapScreen(testing_support::CentreOf(testing_support::DummyAds()->*c.answer));
    Frames(2);
    EXPECT_EQ(Amount(PUType::RemoveScrew), c.owned);
    EXPECT_EQ(Purchase().IsOpened(), c.stillOpen);
  }
}

// The message box takes the height its text wants at its own width, rises
// for a second and goes; a second message starts the rise again.
TEST_F(PUUIControllerTest, TheFloatingMessageFitsItsTextAndASecondOneRestartsTheRise) {
  Build();
  Load(0);
  engine::RectTransform& box = *Bar().floatingTextRectTransform.Get();
  const glm::vec2 rest = box.AnchoredPosition();
  const float width = box.SizeDelta().x;
  Bar().SpawnFloatingText("Short");
  const float oneLine = box.SizeDelta().y;
  Bar().SpawnFloatingText("A much longer message that cannot fit on one line of the box and so wraps");
  EXPECT_FLOAT_EQ(box.SizeDelta().x, width);
  EXPECT_GT(box.SizeDelta().y, oneLine * 1.5f);
  Frames(30);
  EXPECT_GT(box.AnchoredPosition().y, rest.y + 10.0f);
  Bar().SpawnFloatingText("Again");
  EXPECT_EQ(box.AnchoredPosition(), rest);
  Frames(45);  // past the first message's end: the second still rises
  EXPECT_TRUE(box.GetGameObject().ActiveSelf());
  Frames(20);
  EXPECT_FALSE(box.GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(box.AnchoredPosition().y, rest.y + PUUIController::FLOATING_TEXT_RISE);

  // A used booster shows its own message (the shipped settings run a countdown).
  TapButtonOf(Button(PUType::Timer).button.Get());
  EXPECT_TRUE(Button(PUType::Timer).Behavior()->IsBusy());
  EXPECT_TRUE(box.GetGameObject().ActiveSelf());
  EXPECT_EQ(Bar().floatingText.Get()->Text(), "The clock stands still!");
  Frames(3);
  EXPECT_TRUE(Button(PUType::Timer).IsTimerActive());
  EXPECT_TRUE(Shown(Button(PUType::Timer).timerObject.Get()));
  EXPECT_EQ(Button(PUType::Timer).timerText.Get()->Text(), "10");
}

}  // namespace
}  // namespace boosters_test
