// The buy button, reward offers paid with coins or a video, and the rewards.
#include <gtest/gtest.h>

#include "core/audio/AudioController.h"
#include "core/audio/GameSounds.h"
#include "core/haptic/Haptic.h"
#include "support/RecordingHapticWrapper.h"
#include "economy/lives/LivesReward.h"
#include "economy/rewards/AdsRewardsHolder.h"
#include "economy/rewards/CurrencyReward.h"
#include "economy/rewards/CurrencyRewardsHolder.h"
#include "economy/rewards/SkinReward.h"
#include "engine/log/LogCapture.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "skins/SkinsController.h"
#include "tests/economy/LivesFixture.h"

namespace economy_test {
namespace {

using Brakmor::CurrenciesController;
using Brakmor::CurrencyType;
using Brakmor::UICurrencyButton;

// Adds sound and haptics to the lives fixture, so a test can see what a button press sets off
// besides its effect on the balance. Played sounds are read back from AudioController, vibrations
// from the list below.
class RewardsTest : public LivesTest {
 protected:
  void SetUp() override {
    LivesTest::SetUp();
    Brakmor::AudioController::Init(&Brakmor::GameSounds::Clips(), 4);
    // The wrapper is in place before Init, and the list is cleared last, so a test starts with no
    // entries left from setting up.
    Brakmor::Haptic::SetWrapper(std::make_unique<testing_support::RecordingHapticWrapper>(vibrations));
    Brakmor::Haptic::Init();
    vibrations.clear();
  }
  void TearDown() override {
    // The base goes first, while the audio controller and the haptics are still set up. They are
    // reset only once the lives part has been taken down.
    LivesTest::TearDown();
    Brakmor::AudioController::Reset();
    Brakmor::Haptic::Reset();
  }

  // A buy button with its image, label, icon and group.
  UICurrencyButton& MakeButton(engine::GameObject& object) {
    auto& b = object.AddComponent<engine::Button>();
    auto& image = object.AddComponent<engine::Image>();
    auto& text = engine::RectTransform::Create("Price", &engine::RectTransform::Of(object)).GetGameObject();
    // The button finds none of its parts by itself here: each reference below has to be assigned
    // before Init is called on it.
    auto& button = object.AddComponent<UICurrencyButton>();
    button.button = &b;
    button.buttonImage = &image;
    button.buttonText = &text.AddComponent<engine::Label>();
    button.currencyImage = &engine::RectTransform::Create("Icon", &engine::RectTransform::Of(object))
                                .GetGameObject()
                                .AddComponent<engine::Image>();
    button.textAndIconCanvasGroup = &object.AddComponent<engine::CanvasGroup>();
    return button;
  }

  // Filled by the wrapper made in SetUp. As a fixture member it is still there when TearDown
  // resets the haptics.
  std::vector<std::string> vibrations;
};

TEST_F(RewardsTest, TheBuyButtonShowsWhetherTheBalanceCoversThePrice) {
  CurrenciesController::Set(CurrencyType::Coins, 100);
  UICurrencyButton& button = MakeButton(*engine::GameObject::Create("Buy"));
  // The mode is chosen before Init, because Init already applies the look: 100 coins against a
  // price of 150 must come out disabled at once.
  button.disableMode = UICurrencyButton::DisableMode::Color;
  int purchases = 0;
  button.Purchased.Add([&] { ++purchases; });
  button.Init(150, CurrencyType::Coins);
  EXPECT_EQ(button.buttonText.Get()->Text(), "150");
  EXPECT_FALSE(button.button.Get()->interactable);
  EXPECT_FLOAT_EQ(button.textAndIconCanvasGroup.Get()->alpha, 0.6f);
  EXPECT_EQ(button.buttonImage.Get()->color, button.disabledButtonColor);
  // The click event is raised directly, although the button is not interactable. Neither the
  // purchase count nor the balance of 100 may move.
  button.button.Get()->onClick.Invoke();
  EXPECT_EQ(purchases, 0);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);

  CurrenciesController::Add(CurrencyType::Coins, 100);  // the button follows the balance
  EXPECT_TRUE(button.button.Get()->interactable);
  EXPECT_FLOAT_EQ(button.textAndIconCanvasGroup.Get()->alpha, 1.0f);
  EXPECT_EQ(button.buttonImage.Get()->color, button.activeButtonColor);
  // Cleared so that the count below belongs to this click alone. The balance is now 200, so paying
  // 150 leaves 50.
  vibrations.clear();
  button.button.Get()->onClick.Invoke();
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 50);
  EXPECT_EQ(vibrations.size(), 1u);
  EXPECT_EQ(Brakmor::AudioController::StartedSounds().back(), "buttonSound");

  // Sprite mode swaps the picture instead.
  UICurrencyButton& sprites = MakeButton(*engine::GameObject::Create("Buy Sprites"));
  sprites.disableMode = UICurrencyButton::DisableMode::Sprite;
  sprites.activeButtonSprite = std::make_shared<engine::Picture>(4, 4);
  sprites.disabledButtonSprite = std::make_shared<engine::Picture>(4, 4);
  // With no currency given the price is in coins. The purchase above left 50, which is short of
  // 60; adding 10 makes exactly 60, and a balance equal to the price is enough.
  sprites.Init(60);
  EXPECT_EQ(sprites.buttonImage.Get()->picture, sprites.disabledButtonSprite);
  CurrenciesController::Add(CurrencyType::Coins, 10);
  EXPECT_EQ(sprites.buttonImage.Get()->picture, sprites.activeButtonSprite);
  sprites.GetGameObject().SetActive(false);
  EXPECT_FALSE(sprites.IsSubscribed()) << "a hidden button does not listen";
}

TEST_F(RewardsTest, ACoinOfferGrantsItsRewardsOnceAndIsGoneForGoodAfterwards) {
  CurrenciesController::Set(CurrencyType::Coins, 100);
  // Builds the same offer twice, before and after the restart, so the only difference between the
  // two runs is what was saved. The rewardID has to be the same both times, since the purchase is
  // remembered under it.
  auto build = [this] {
    engine::GameObject& offer = *engine::GameObject::Create("Offer");
    auto& reward = offer.AddComponent<Brakmor::CurrencyReward>();
    reward.currencies.push_back({CurrencyType::Coins, 150, {}, {}, "x{0}", false});
    reward.currencies.front().amountText =
        &engine::RectTransform::Create("Amount", &engine::RectTransform::Of(offer)).GetGameObject().AddComponent<engine::Label>();
    auto& holder = offer.AddComponent<Brakmor::CurrencyRewardsHolder>();
    holder.rewardID = "starter";
    holder.disableAfterPurchase = true;
    holder.price = {CurrencyType::Coins, 50};
    holder.currencyButton = &MakeButton(*engine::GameObject::Create("Offer Button"));
    // The fields are filled in after AddComponent, so a frame runs before the caller reads
    // anything that depends on them, such as the amount label or the purchased state.
    Frames(1);
    return &holder;
  };
  Brakmor::CurrencyRewardsHolder* holder = build();
  int received = 0;
  holder->rewardReceived.Add([&] { ++received; });
  // The cast holds because the offer carries a single reward, a CurrencyReward. Its amount of 150
  // is put into the pattern x{0}.
  EXPECT_EQ(static_cast<Brakmor::CurrencyReward*>(holder->Rewards().front())->currencies.front().amountText.Get()->Text(),
            "x150");
  holder->currencyButton.Get()->button.Get()->onClick.Invoke();
  EXPECT_EQ(received, 1);
  // 100 coins less the price of 50 plus the reward of 150.
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 200);
  EXPECT_FALSE(holder->GetGameObject().ActiveSelf());

  // Everything is built anew after this, so the offer can know of its purchase only from saved
  // data. The balance stays at 200: a bought offer neither charges nor grants again when it is
  // rebuilt.
  Restart();
  holder = build();
  EXPECT_TRUE(holder->IsPurchased()) << "remembered in CurrencyProduct_starter";
  EXPECT_FALSE(holder->GetGameObject().ActiveSelf());
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 200);
}

TEST_F(RewardsTest, AVideoOfferGrantsNothingWithoutAWatchedVideo) {
  engine::GameObject& offer = *engine::GameObject::Create("Video Offer");
  auto& reward = offer.AddComponent<Brakmor::CurrencyReward>();
  reward.currencies.push_back({CurrencyType::Coins, 100, {}, {}, "x{0}", false});
  auto& holder = offer.AddComponent<Brakmor::AdsRewardsHolder>();
  holder.rewardID = "video";
  auto& button = engine::GameObject::Create("Watch")->AddComponent<engine::Button>();
  holder.adsButton = &button;
  Frames(1);
  // This test sets no balance of its own, so it compares with whatever the fixture starts with.
  const int coins = CurrenciesController::Get(CurrencyType::Coins);
  vibrations.clear();
  // The press itself is accepted and felt as one vibration, but it must not count as a purchase:
  // the reward depends on the video, not on the click.
  button.onClick.Invoke();
  EXPECT_EQ(vibrations.size(), 1u);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins);
  EXPECT_FALSE(holder.IsPurchased());
}

TEST_F(RewardsTest, ACoinRewardWithAnUnregisteredCloudGrantsNothing) {
  engine::GameObject& object = *engine::GameObject::Create("Cloud Reward");
  auto& reward = object.AddComponent<Brakmor::CurrencyReward>();
  reward.currencies.push_back({CurrencyType::Coins, 100, {}, {}, "", false});
  // With a cloud the coins are tied to an animation between the two points instead of being a
  // plain grant, so this path can fail where the plain one does not.
  reward.spawnCurrencyCloud = true;
  reward.currencyCloudSpawnPoint = &engine::RectTransform::Create("From");
  reward.currencyCloudTargetPoint = &engine::RectTransform::Create("To");
  const int coins = CurrenciesController::Get(CurrencyType::Coins);
  engine::LogCapture log;
  reward.ApplyReward();
  // Coins could arrive with a delay, so the balance is compared only after 120 frames. Checking
  // right after ApplyReward would also pass if they were merely late.
  Frames(120);
  EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins);
  EXPECT_TRUE(log.ContainsFragment("isn't registered!"));
}

TEST_F(RewardsTest, ALivesRewardGrantsInfiniteLivesAndNamesItsDuration) {
  // The doubled letters stand for totals, the single ones for the part left over from the larger
  // unit. 5430 s is 1 h 30 m 30 s, so {m} gives 30 while {mm} gives 90. Neither form pads with
  // zeros: one hour is 1, not 01.
  EXPECT_EQ(Brakmor::LivesReward::DurationLabel("{hh}hrs", Brakmor::TimeSpan::FromSeconds(3600)), "1hrs");
  EXPECT_EQ(Brakmor::LivesReward::DurationLabel("{h}h {m}m {s}s / {mm} min", Brakmor::TimeSpan::FromSeconds(5430)),
            "1h 30m 30s / 90 min");
  auto& reward = engine::GameObject::Create("Lives Reward")->AddComponent<Brakmor::LivesReward>();
  reward.durationInMinutes = 30.0f;
  reward.ApplyReward();
  // One second of the thirty minutes has passed by this tick, which leaves 29:59.
  Tick(At(12, 0, 1));
  EXPECT_TRUE(Brakmor::LivesManager::IsInfinite());
  EXPECT_EQ(Duration(), "29:59");
}

TEST_F(RewardsTest, ASkinRewardUnlocksItsSkinWithoutSelectingItAndItsOfferGoesOnceTheSkinIsOwned) {
  Brakmor::PlanksSkinsDatabase skins;
  ASSERT_TRUE(Brakmor::PlanksSkinsDatabase::Load(skins).empty());
  auto& controller = engine::GameObject::Create("Skins")->AddComponent<Brakmor::SkinsController>(
      Brakmor::SkinsHandler({&skins}));
  // Nothing hands the controller to the reward, so it has to exist and be initialised before the
  // reward is checked or applied.
  controller.Init();
  engine::GameObject& offer = *engine::GameObject::Create("Skin Offer");
  auto& reward = offer.AddComponent<Brakmor::SkinReward>();
  reward.skinID = "night";
  reward.disableIfSkinIsUnlocked = true;
  // The skin is still locked, so the offer may stay. The same call gives true after ApplyReward,
  // and the offer is then inactive.
  EXPECT_FALSE(reward.CheckDisableState());
  reward.ApplyReward();
  EXPECT_TRUE(controller.IsSkinUnlocked("night"));
  // Unlocking and selecting are separate steps: the player keeps the current skin until another
  // one is chosen.
  EXPECT_EQ(controller.GetSelectedSkin<Brakmor::PlanksSkinsDatabase>()->ID(), "wood");
  EXPECT_TRUE(reward.CheckDisableState());
  EXPECT_FALSE(offer.ActiveSelf());
}

}  // namespace
}  // namespace economy_test
