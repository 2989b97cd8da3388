/*
 * Drives the advertising manager through its offline provider and checks loading, the banner
 * strip, the waits between interstitials, the rewarded panel and the switch that turns forced ads
 * off. Tests start the manager with StartAds, move game time with RunSeconds and press buttons
 * with Tap. Answers counts the callbacks, which tells a refusal, answered with false, from no
 * answer at all. A frame is run after a request before its answer is counted.
 */
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "ads/AdSave.h"
#include "core/init/GameLoading.h"
#include "engine/log/LogCapture.h"
#include "tests/ads/AdsFixture.h"
#include "ui/SystemMessage.h"

namespace ads_testing {
namespace {

using Brakmor::AdsManager;
using testing_support::CentreOf;
using testing_support::DummyAds;
using testing_support::OfflineAdsSettings;
using testing_support::StartAds;

TEST_F(AdsTest, TheOfflineProviderLoadsEveryTypeAboutASecondAfterStartAndShowsTheStrip) {
  StartAds();
  Frames(1);  // the providers initialise at once: there is no consent step
  EXPECT_TRUE(Brakmor::GameLoading::LoadingOperation() == nullptr);
  ASSERT_NE(DummyAds(), nullptr);
  EXPECT_TRUE(AdsManager::IsModuleInititalized(Brakmor::AdProvider::Dummy));
  // 54 frames after the first one make about 0.92 seconds, just short of the load; the 12 frames
  // of the next RunSeconds bring it to about 1.12, just past it.
  RunSeconds(0.9f);
  EXPECT_FALSE(AdsManager::IsRewardBasedVideoLoaded());
  EXPECT_FALSE(DummyAds()->IsBannerShown());
  RunSeconds(0.2f);
  EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
  EXPECT_TRUE(AdsManager::IsInterstitialLoaded());
  EXPECT_TRUE(DummyAds()->IsBannerShown());
  EXPECT_TRUE(AdsManager::IsBannerShown());
  // The strip lies along the bottom edge, the full width of the screen.
  const engine::Rect strip = engine::RectTransform::Of(*DummyAds()->bannerObject.Get()).ScreenRect();
  // Screen y grows downwards, so top plus height gives the strip's lower edge.
  EXPECT_NEAR(strip.y + strip.height, 1920.0f, 1.0f);
  EXPECT_NEAR(strip.width, 1080.0f, 1.0f);
  EXPECT_NEAR(strip.height, 84.0f, 1.0f);
  // Above a home indicator of 60 pixels; and on a screen grown since, still so.
  engine::Screen::SetInsets({120.0f, 0.0f, 60.0f, 0.0f});
  Frames(2);  // fitted, then laid out
  const engine::Rect above = engine::RectTransform::Of(*DummyAds()->bannerObject.Get()).ScreenRect();
  EXPECT_NEAR(above.y + above.height, 1920.0f - 60.0f, 1.0f);
  EXPECT_NEAR(above.width, 1080.0f, 1.0f);
  engine::Screen::SetSize(1080, 2520);
  Frames(2);
  const engine::Rect taller = engine::RectTransform::Of(*DummyAds()->bannerObject.Get()).ScreenRect();
  // The insets are not set again after the resize: the strip must keep its 60 pixels by itself,
  // ending at 2460.
  EXPECT_NEAR(taller.y + taller.height, 2520.0f - 60.0f, 1.0f);
}

TEST_F(AdsTest, NoInterstitialInTheFirstFortySecondsOfTheFirstLaunchEver) {
  EXPECT_FALSE(engine::Preferences::HasKey(AdsManager::FIRST_LAUNCH_PREFS));
  StartAds();
  // Starting the manager stores the key, so the next launch no longer counts as the first.
  EXPECT_EQ(engine::Preferences::GetInt(AdsManager::FIRST_LAUNCH_PREFS), 1);
  RunSeconds(39.0f);
  Answers answers;
  AdsManager::ShowInterstitial(answers.Callback());
  Frames(1);
  // A refused request still answers, once and with false, so a caller waiting on it can go on.
  EXPECT_EQ(answers.calls, 1);
  EXPECT_EQ(answers.rewarded, 0);
  EXPECT_FALSE(DummyAds()->IsInterstitialShown());
  // Brings the clock to about 40.5 seconds, just past the wait.
  RunSeconds(1.5f);
  AdsManager::ShowInterstitial();
  EXPECT_TRUE(DummyAds()->IsInterstitialShown());
}

TEST_F(AdsTest, ALaterLaunchWaitsItsOwnDelay) {
  // Set before the start, so the manager takes this for a later launch and uses the 10 second
  // delay below instead of the forty seconds.
  engine::Preferences::SetInt(AdsManager::FIRST_LAUNCH_PREFS, 1);
  Brakmor::MonetizationSettings settings = OfflineAdsSettings();
  settings.ads->interstitialStartDelay = 10.0f;
  StartAds(settings);
  RunSeconds(9.5f);
  AdsManager::ShowInterstitial();
  EXPECT_FALSE(DummyAds()->IsInterstitialShown());
  // 10 less 9.5 leaves 0.5 seconds; the tolerance of 0.05 is three frames.
  EXPECT_NEAR(AdsManager::SecondsUntilInterstitial(), 0.5f, 0.05f);
  RunSeconds(1.0f);
  AdsManager::ShowInterstitial();
  EXPECT_TRUE(DummyAds()->IsInterstitialShown());
}

TEST_F(AdsTest, TwoLevelStartsWithinThirtySecondsOfAnInterstitialShowOnlyTheFirst) {
  StartAds();
  // Gets past the first launch's forty seconds, so only the pause between interstitials is tested
  // from here on.
  RunSeconds(41.0f);
  Answers answers;
  AdsManager::ShowInterstitial(answers.Callback());  // a level start
  ASSERT_TRUE(DummyAds()->IsInterstitialShown());
  // Keeps the ad open long enough to tell the two ways of counting apart. At the next request 29
  // seconds have passed since the close but about 34 since the opening, so a pause of 30 counted
  // from the opening would already be over.
  RunSeconds(5.0f);
  Tap(CentreOf(DummyAds()->interstitialCloseButton));
  Frames(1);
  EXPECT_FALSE(DummyAds()->IsInterstitialShown());
  EXPECT_EQ(answers.calls, 1);
  // Closing an interstitial reports true, unlike a refused one.
  EXPECT_EQ(answers.rewarded, 1);
  // The pause counts from the close.
  RunSeconds(29.0f);
  Answers second;
  AdsManager::ShowInterstitial(second.Callback());  // the next level start
  Frames(1);
  EXPECT_FALSE(DummyAds()->IsInterstitialShown());
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(second.rewarded, 0);
  // 29 and 1.5 seconds make 30.5, just past the pause.
  RunSeconds(1.5f);
  AdsManager::ShowInterstitial();
  EXPECT_TRUE(DummyAds()->IsInterstitialShown());
}

TEST_F(AdsTest, AnOfferBeforeAnyVideoLoadedAnswersFalseAndShowsTheNetworkError) {
  Brakmor::SystemMessage& bar = Brakmor::SystemMessage::Create();
  StartAds();
  // One frame is far less than the second the offline video needs to load.
  Frames(1);
  Answers answers;
  // Without the error message asked for, nothing shows.
  AdsManager::ShowRewardBasedVideo(answers.Callback(), false);
  Frames(1);
  EXPECT_EQ(answers.calls, 1);
  EXPECT_FALSE(bar.IsMessageShown());
  AdsManager::ShowRewardBasedVideo(answers.Callback(), true);
  Frames(1);
  // The same counter took both requests, so each of them answered once.
  EXPECT_EQ(answers.calls, 2);
  EXPECT_EQ(answers.rewarded, 0);
  EXPECT_FALSE(DummyAds()->IsRewardedVideoShown());
  ASSERT_TRUE(bar.IsMessageShown());
  EXPECT_EQ(bar.messageText->Text(), "Network error. Please try again later");
  RunSeconds(2.4f);
  EXPECT_TRUE(bar.IsMessageShown());
  // 2.4 and 0.7 seconds make 3.1, which leaves 0.6 for the fade after the 2.5 of display.
  RunSeconds(0.7f);  // 2.5 s, then the fade
  EXPECT_FALSE(bar.IsMessageShown());
}

TEST_F(AdsTest, TheRewardedPanelAnswersOnceForEitherButton) {
  struct Case {
    // A pointer to member lets the same steps run for either button.
    engine::Weak<engine::Button> Brakmor::AdDummyController::*button;
    bool rewarded;
  };
  for (const Case& c : {Case{&Brakmor::AdDummyController::rewardedVideoCloseButton, false},
                        Case{&Brakmor::AdDummyController::rewardedVideoRewardButton, true}}) {
    SCOPED_TRACE(c.rewarded ? "GET REWARD" : "CLOSE");
    StartAds();
    RunSeconds(1.2f);
    Answers answers;
    AdsManager::ShowRewardBasedVideo(answers.Callback(), true);
    ASSERT_TRUE(DummyAds()->IsRewardedVideoShown());
    Frames(1);
    EXPECT_EQ(answers.calls, 0);  // nothing until a button is pressed
    // Kept in a variable so that the second tap lands on the same spot once the panel has closed.
    const glm::vec2 button = CentreOf(DummyAds()->*c.button);
    Tap(button);
    Frames(1);
    EXPECT_FALSE(DummyAds()->IsRewardedVideoShown());
    Tap(button);  // the panel is gone: a second press reaches nothing of it
    Tap(CentreOf(DummyAds()->rewardedVideoCloseButton));
    Frames(1);
    // Three taps were made, but only the first may count.
    EXPECT_EQ(answers.calls, 1);
    EXPECT_EQ(answers.rewarded, c.rewarded ? 1 : 0);
    // A rewarded video also holds interstitials back for the showing delay.
    EXPECT_NEAR(AdsManager::SecondsUntilInterstitial(), 30.0f, 0.1f);
    EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());  // the offline video stays loaded
  }
}

TEST_F(AdsTest, WithForcedAdsOffOnlyRewardedVideosRemain) {
  StartAds();
  // Past the start delay and the loading time, so whatever is missing later is missing because of
  // the switch.
  RunSeconds(41.0f);
  ASSERT_TRUE(DummyAds()->IsBannerShown());
  engine::LogCapture log;
  int disabled = 0;
  AdsManager::ForcedAdDisabled().Add([&] { ++disabled; });
  AdsManager::DisableForcedAd();
  // The repeated call must do nothing: one log line and one event are expected for the two calls.
  AdsManager::DisableForcedAd();
  EXPECT_EQ(log.Count("[Ads Manager]: Banners and interstitials are disabled!"), 1);
  EXPECT_EQ(disabled, 1);
  EXPECT_FALSE(DummyAds()->IsBannerShown());
  EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
  EXPECT_FALSE(Brakmor::SaveController::GetSaveObject<Brakmor::AdSave>(Brakmor::AdSave::SAVE_NAME)->IsForcedAdEnabled);

  // Asking for the banner outright must not bring it back.
  AdsManager::EnableBanner();
  EXPECT_FALSE(DummyAds()->IsBannerShown());
  EXPECT_FALSE(AdsManager::IsInterstitialLoaded());
  Answers interstitial;
  // The switch holds even with true as the second argument, and the caller still gets its false.
  AdsManager::ShowInterstitial(interstitial.Callback(), true);
  Frames(1);
  EXPECT_FALSE(DummyAds()->IsInterstitialShown());
  EXPECT_EQ(interstitial.calls, 1);
  EXPECT_EQ(interstitial.rewarded, 0);

  Answers video;
  AdsManager::ShowRewardBasedVideo(video.Callback(), true);
  Frames(1);
  Tap(CentreOf(DummyAds()->rewardedVideoRewardButton));
  Frames(1);
  EXPECT_EQ(video.rewarded, 1);
}

TEST_F(AdsTest, TheSwitchStaysOffInTheNextRun) {
  // Written before the start, as an earlier run would have left it.
  Brakmor::SaveController::GetSaveObject<Brakmor::AdSave>(Brakmor::AdSave::SAVE_NAME)->IsForcedAdEnabled = false;
  StartAds();
  RunSeconds(1.2f);
  EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
  EXPECT_FALSE(DummyAds()->IsBannerShown());
  EXPECT_FALSE(AdsManager::IsInterstitialLoaded());
  // Shows that loading did take place, so the absent banner and interstitial are due to the switch
  // and not to a short wait.
  EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
}

TEST_F(AdsTest, WithoutAdsSettingsNothingRuns) {
  engine::LogCapture log;
  // Default settings carry no ads part, which is the case under test.
  Brakmor::MonetizationSettings settings;
  StartAds(settings);
  RunSeconds(2.0f);
  EXPECT_TRUE(log.Contains("[AdsManager]: Settings don't exist!"));
  EXPECT_EQ(DummyAds(), nullptr);
  // Settings can still be asked for and name a disabled provider.
  EXPECT_EQ(AdsManager::Settings().bannerType, Brakmor::AdProvider::Disable);
  Answers answers;
  AdsManager::ShowRewardBasedVideo(answers.Callback(), false);
  Frames(1);
  EXPECT_EQ(answers.calls, 1);
  EXPECT_EQ(answers.rewarded, 0);
}

TEST_F(AdsTest, ASecondInitIsRefused) {
  StartAds();
  // Opened after the first start, so only the second Init is captured.
  engine::LogCapture log;
  AdsManager::Init(OfflineAdsSettings());
  EXPECT_TRUE(log.Contains("[AdsManager]: Module already exists!"));
}

TEST_F(AdsTest, CallbacksQueuedFromOtherThreadsRunInTheNextFrameInOrder) {
  StartAds();
  std::vector<int> order;
  std::thread worker([&] {
    // The number is captured by value, so each callback keeps its own; by reference it would read
    // a loop variable that is gone.
    for (int i = 0; i < 3; ++i) AdsManager::CallEventInMainThread([&order, i] { order.push_back(i); });
  });
  // Joining first means all three callbacks are queued and the vector can be read without a race.
  // It must still be empty, since nothing may run on the worker's own thread.
  worker.join();
  EXPECT_TRUE(order.empty());
  Frames(1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace ads_testing
