/*
 * Takes a coin offer through a rewarded video and checks the balance for both ways of leaving the
 * placeholder panel. The offer object carries a reward of 100 coins and a holder bound to a
 * button. Clicking that button has to bring the panel up, and a queued tap on one of the panel's
 * two buttons then decides whether the coins arrive.
 */
#include <gtest/gtest.h>

#include "economy/rewards/AdsRewardsHolder.h"
#include "economy/rewards/CurrencyReward.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "support/OfflineAds.h"
#include "support/TempDir.h"
#include "tests/economy/EconomyFixture.h"

namespace ads_testing {
namespace {

using Brakmor::CurrenciesController;
using Brakmor::CurrencyType;
using testing_support::DummyAds;

// A coin offer paid with a rewarded video, answered on the placeholder panel.
class VideoOfferTest : public economy_test::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Preferences::Load(prefs.Path());
    testing_support::StartAds();
    Frames(75);  // the first video loads
  }
  void TearDown() override {
    Brakmor::AdsManager::Reset();
    EconomyTest::TearDown();
  }
  testing_support::TempDir prefs;
};

TEST_F(VideoOfferTest, CoinsComeOnlyForAWatchedVideo) {
  struct Case {
    engine::Weak<engine::Button> Brakmor::AdDummyController::*answer;
    int gained;
  };
  // Both passes run in the same engine, so the balance is compared with the value read just before
  // the click: closing must add 0, the reward button 100.
  for (const Case& c : {Case{&Brakmor::AdDummyController::rewardedVideoCloseButton, 0},
                        Case{&Brakmor::AdDummyController::rewardedVideoRewardButton, 100}}) {
    SCOPED_TRACE(c.gained);
    engine::GameObject& offer = *engine::GameObject::Create("Video Offer");
    auto& reward = offer.AddComponent<Brakmor::CurrencyReward>();
    reward.currencies.push_back({CurrencyType::Coins, 100, {}, {}, "x{0}", false});
    auto& holder = offer.AddComponent<Brakmor::AdsRewardsHolder>();
    auto& watch = engine::GameObject::Create("Watch")->AddComponent<engine::Button>();
    holder.adsButton = &watch;
    Frames(1);
    const int coins = CurrenciesController::Get(CurrencyType::Coins);
    watch.onClick.Invoke();
    Frames(1);
    ASSERT_TRUE(DummyAds()->IsRewardedVideoShown());
    // The answer is a pointer to a member, so one line taps whichever panel button the case names.
    engine::Input::QueueTap(testing_support::CentreOf(DummyAds()->*c.answer));
    Frames(2);
    EXPECT_FALSE(DummyAds()->IsRewardedVideoShown());
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins + c.gained);
  }
}

}  // namespace
}  // namespace ads_testing
