/*
 * Checks when ad providers may start and what happens when they can't, using fakes linked in place
 * of the platform's consent service and advertising SDK. The consent tests run the loading and
 * look at whether the offline provider came up. The network tests choose providers with no SDK, no
 * handler or no ad to give, and look at the log, the answers and the number of loads. Both
 * fixtures unlink their fake before the shared teardown.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/init/GameLoading.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/AdvertisingSdk.h"
#include "engine/platform/ConsentService.h"
#include "tests/ads/AdsFixture.h"
#include "ui/SystemMessage.h"

namespace ads_testing {
namespace {

using Brakmor::AdProvider;
using Brakmor::AdsManager;

// A consent service that answers at once as told.
class FakeConsent final : public engine::ConsentService {
 public:
  bool allowed = false;
  bool allowedAfterForm = false;
  std::string updateError;
  std::string formError;
  int forms = 0;

  bool CanRequestAds() const override { return allowed; }
  // Done runs inside the call, so the outcome is known before the request returns.
  void RequestInfoUpdate(const DebugSettings& /*debug*/, Done done) override { done(updateError); }
  void LoadAndShowFormIfRequired(Done dismissed) override {
    ++forms;
    // The permission changes before the callback runs, so a caller that asks CanRequestAds from
    // within it sees the form's result.
    allowed = allowedAfterForm;
    dismissed(formError);
  }
};

class ConsentTest : public AdsTest {
 protected:
  void TearDown() override {
    // The fake is a local of the test body and no longer exists here; unlinking keeps the base
    // teardown from reaching it.
    engine::ConsentService::Link(nullptr);
    AdsTest::TearDown();
  }
  // The consent task, run as the loading screen runs it.
  void Run(engine::ConsentService* service) {
    // The service has to be linked before the loading runs, since the consent step is part of that
    // loading.
    engine::ConsentService::Link(service);
    Brakmor::MonetizationSettings settings = testing_support::OfflineAdsSettings();
    settings.ads->isConsentEnabled = true;
    testing_support::StartAds(settings);
    Brakmor::GameLoading::SimpleLoad();
    RunSeconds(0.5f);
  }
  void SetUp() override {
    AdsTest::SetUp();
    Brakmor::GameLoading::Reset();
  }
};

TEST_F(ConsentTest, TheOutcomeDecidesWhetherProvidersStart) {
  struct Case {
    const char* name;
    bool linked;
    bool allowed;
    bool allowedAfterForm;
    const char* updateError;
    const char* formError;
    bool providersStart;
    const char* logged;
  };
  // Without a service there is nobody to ask and providers start. Earlier consent sets both flags,
  // so that row holds whether or not the form is requested. An error from the update or the form
  // leaves permission false, and so does a plain dismissal, which has no message to look for.
  for (const Case& c : {
           Case{"no consent service is linked", false, false, false, "", "", true, ""},
           Case{"consent given earlier", true, true, true, "", "", true, ""},
           Case{"consent given in the form", true, false, true, "", "", true, ""},
           Case{"the update fails", true, false, false, "offline", "", false,
                "[AdsManager]: Failed to gather consent: offline"},
           Case{"the form fails", true, false, false, "", "no form", false,
                "[AdsManager]: Failed to show consent: no form"},
           Case{"the form is dismissed without consent", true, false, false, "", "", false, ""},
       }) {
    SCOPED_TRACE(c.name);
    Brakmor::GameLoading::Reset();
    FakeConsent consent;
    consent.allowed = c.allowed;
    consent.allowedAfterForm = c.allowedAfterForm;
    consent.updateError = c.updateError;
    consent.formError = c.formError;
    engine::LogCapture log;
    bool finished = false;
    // Added after the reset and before Run, because the loading finishes within Run.
    Brakmor::GameLoading::OnLoadingFinished().Add([&] { finished = true; });
    Run(c.linked ? &consent : nullptr);
    EXPECT_TRUE(finished);  // the loading always goes on
    EXPECT_EQ(AdsManager::IsModuleInititalized(AdProvider::Dummy), c.providersStart);
    // An empty entry skips the check; it does not demand a silent log.
    if (*c.logged != '\0') {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
}

// An SDK whose every load fails; counts the loads.
class FailingSdk final : public engine::AdvertisingSdk {
 public:
  std::map<Format, int> loads;
  void Initialize(const std::vector<std::string>& /*ids*/, std::function<void()> done) override { done(); }
  void Load(Format format, const std::string& /*unit*/, glm::ivec2 /*size*/, bool /*top*/, AdEvents events) override {
    ++loads[format];
    // The failure arrives before Load returns. An empty std::function would throw when called,
    // hence the test.
    if (events.failedToLoad) events.failedToLoad("no fill");
  }
  bool CanShow(Format /*format*/) const override { return false; }
  void Show(Format /*format*/) override {}
  void Hide(Format /*format*/) override {}
  void Destroy(Format /*format*/) override {}
};

class NetworkTest : public AdsTest {
 protected:
  void TearDown() override {
    engine::AdvertisingSdk::Link(nullptr);
    AdsTest::TearDown();
  }
  static Brakmor::MonetizationSettings AllNetwork() {
    Brakmor::MonetizationSettings settings = testing_support::OfflineAdsSettings();
    // All three types go to the network, so nothing offline can cover for it; single tests switch
    // types off again.
    settings.ads->bannerType = settings.ads->interstitialType = settings.ads->rewardedVideoType = AdProvider::Network;
    return settings;
  }
};

TEST_F(NetworkTest, WithoutAnSdkTheNetworkProviderIsUnavailable) {
  // The bar must exist for the refused offer to have somewhere to show its error.
  Brakmor::SystemMessage::Create();
  engine::LogCapture log;
  testing_support::StartAds(AllNetwork());
  RunSeconds(5.0f);
  EXPECT_TRUE(
      log.Contains("[AdsManager]: No advertising SDK is linked into this build: the Network provider is unavailable."));
  EXPECT_TRUE(log.Contains("[AdsManager]: Network failed to initialize."));
  EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::Network));
  EXPECT_FALSE(AdsManager::IsRewardBasedVideoLoaded());
  EXPECT_FALSE(AdsManager::IsBannerShown());
  Answers answers;
  AdsManager::ShowRewardBasedVideo(answers.Callback(), true);
  Frames(1);
  EXPECT_EQ(answers.calls, 1);
  EXPECT_EQ(answers.rewarded, 0);
  EXPECT_TRUE(Brakmor::SystemMessage::Instance()->IsMessageShown());
}

TEST_F(NetworkTest, AProviderWithoutAHandlerKeepsItsTypeUnavailable) {
  Brakmor::MonetizationSettings settings = testing_support::OfflineAdsSettings();
  // Only interstitials move to a provider without a handler; the other types keep their offline
  // settings.
  settings.ads->interstitialType = AdProvider::Provider3;
  settings.verboseLogging = true;
  engine::LogCapture log;
  testing_support::StartAds(settings);
  RunSeconds(3.0f);
  EXPECT_TRUE(log.Contains("[AdsManager]: Interstitial type (Provider3) is selected, but isn't active!"));
  EXPECT_FALSE(AdsManager::IsInterstitialLoaded());
}

// A failed load is retried after 4, 8, 16 and 32 s of real time, then given up.
TEST_F(NetworkTest, FailedLoadsAreRetriedFourTimesWithDoublingPauses) {
  FailingSdk sdk;
  engine::AdvertisingSdk::Link(&sdk);
  Brakmor::MonetizationSettings settings = AllNetwork();
  // With the other two types disabled, the loads and the final message concern rewarded videos
  // alone.
  settings.ads->bannerType = AdProvider::Disable;
  settings.ads->interstitialType = AdProvider::Disable;
  engine::LogCapture log;
  testing_support::StartAds(settings);
  using Format = engine::AdvertisingSdk::Format;
  RunSeconds(1.1f);  // the first load
  EXPECT_EQ(sdk.loads[Format::Rewarded], 1);
  // Taking the first load at 1 s, retries fall at 5, 13, 29 and 61 s. The checks come at about
  // 4.9, 5.3, 13.3, 29.3 and 61.3 s, so the first lies just before a retry and the next four just
  // after one. The last 100 s, longer than a further doubling to 64 s, show that no sixth load
  // follows.
  for (const auto& [wait, loads] : {std::pair{3.8f, 1}, std::pair{0.4f, 2}, std::pair{8.0f, 3}, std::pair{16.0f, 4},
                                    std::pair{32.0f, 5}, std::pair{100.0f, 5}}) {
    RunSeconds(wait);
    EXPECT_EQ(sdk.loads[Format::Rewarded], loads) << "after " << wait << " s more";
  }
  // The 5 in the message equals the loads made: the first one and its four retries.
  EXPECT_TRUE(log.Contains("[AdsManager]: RewardedVideo failed after 5 retries."));
}

}  // namespace
}  // namespace ads_testing
