/*
 * Serves the three ad types through the linked advertising SDK. InitProviderAsync must find the
 * SDK first; until then requests and shows do nothing and the loaded checks answer false. Each
 * request registers events with the SDK, and each event hops through OnMain, so the flags here and
 * the reports to AdsManager change on the main thread. A closed interstitial and a finished
 * rewarded video request their successor themselves.
 */
#include "ads/NetworkAdHandler.h"

#include "ads/AdsManager.h"
#include "ads/Monetization.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

using Format = engine::AdvertisingSdk::Format;

// The banner sizes of NetworkAdContainer::BannerPlacementType.
glm::ivec2 BannerSize(NetworkAdContainer::BannerPlacementType type) {
  switch (type) {
    case NetworkAdContainer::BannerPlacementType::MediumRectangle:
      return {300, 250};
    case NetworkAdContainer::BannerPlacementType::IABBanner:
      return {468, 60};
    case NetworkAdContainer::BannerPlacementType::Leaderboard:
      return {728, 90};
    // Leads to the 320 x 50 below, as does a value outside the enum.
    case NetworkAdContainer::BannerPlacementType::Banner:
      break;
  }
  return {320, 50};
}

void OnMain(std::function<void()> callback) { AdsManager::CallEventInMainThread(std::move(callback)); }

}  // namespace

void NetworkAdHandler::InitProviderAsync(InitCallback done) {
  sdk = engine::AdvertisingSdk::Linked();
  if (sdk == nullptr) {
    engine::Log::Error("[AdsManager]: No advertising SDK is linked into this build: the Network provider is unavailable.");
    // This answer comes before the method returns, while success arrives later through the
    // main-thread queue. A caller must cope with both.
    done(false);
    return;
  }
  sdk->Initialize(monetizationSettings.testDevices, [done = std::move(done)] { OnMain([done] { done(true); }); });
}

void NetworkAdHandler::ShowBanner() {
  if (sdk == nullptr) return;
  // Only the first call loads a banner; later ones just show it, until DestroyBanner clears the
  // flag.
  if (!bannerCreated) {
    bannerCreated = true;
    const NetworkAdContainer& container = adsSettings.networkContainer;
    engine::AdvertisingSdk::AdEvents events;
    events.loaded = [this] {
      OnMain([this] {
        Monetization::VerboseLog("[AdsManager]: Banner ad loaded");
        AdsManager::OnProviderAdLoaded(providerType, AdType::Banner);
      });
    };
    events.failedToLoad = [](const std::string& error) {
      OnMain([error] { Monetization::VerboseError("[AdsManager]: Failed to load banner ad. Error: " + error); });
    };
    events.closed = [this] {
      OnMain([this] {
        Monetization::VerboseLog("[AdsManager]: Banner ad closed");
        AdsManager::OnProviderAdClosed(providerType, AdType::Banner);
      });
    };
    sdk->Load(Format::Banner, container.androidBannerId, BannerSize(container.bannerType),
              container.bannerPosition == BannerPosition::Top, std::move(events));
  }
  sdk->Show(Format::Banner);
  // Reported right after the Show call, without waiting for the `loaded` event.
  AdsManager::OnProviderAdDisplayed(providerType, AdType::Banner);
}

void NetworkAdHandler::HideBanner() {
  // Without a banner there is nothing to close, so no close is reported either.
  if (sdk == nullptr || !bannerCreated) return;
  sdk->Hide(Format::Banner);
  AdsManager::OnProviderAdClosed(providerType, AdType::Banner);
}

void NetworkAdHandler::DestroyBanner() {
  if (sdk == nullptr || !bannerCreated) return;
  sdk->Destroy(Format::Banner);
  // Makes the next ShowBanner load a new banner, whereas after HideBanner the old one is shown
  // again.
  bannerCreated = false;
  AdsManager::OnProviderAdClosed(providerType, AdType::Banner);
}

void NetworkAdHandler::RequestInterstitial() {
  if (sdk == nullptr) return;
  // Drops the previous ad before its successor loads. With the flag down too, IsInterstitialLoaded
  // answers false until the new `loaded` event is pumped.
  sdk->Destroy(Format::Interstitial);
  interstitialLoaded = false;
  engine::AdvertisingSdk::AdEvents events;
  events.loaded = [this] {
    OnMain([this] {
      interstitialLoaded = true;
      // A success ends the row of failures, so the next failure counts from the default again.
      interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
      AdsManager::OnProviderAdLoaded(providerType, AdType::Interstitial);
    });
  };
  events.failedToLoad = [this](const std::string& error) {
    OnMain([this, error] {
      // The failure handler gets this format's own counter and the request to repeat, so the two
      // full-screen formats count their failures apart.
      HandleAdLoadFailure(AdType::Interstitial, error, interstitialRetryAttempt, [this] { RequestInterstitial(); });
    });
  };
  events.opened = [this] {
    OnMain([this] {
      Monetization::VerboseLog("[AdsManager]: Interstitial ad opened");
      AdsManager::OnProviderAdDisplayed(providerType, AdType::Interstitial);
    });
  };
  events.closed = [this] {
    OnMain([this] {
      // Cleared before the report and the callback, so code they run doesn't take the used ad for
      // a loaded one.
      interstitialLoaded = false;
      Monetization::VerboseLog("[AdsManager]: Interstitial ad closed");
      AdsManager::OnProviderAdClosed(providerType, AdType::Interstitial);
      // The game's callback hears true on closing, not on opening. After it the pause starts again
      // and the next ad is requested.
      AdsManager::ExecuteInterstitialCallback(true);
      AdsManager::ResetInterstitialDelayTime();
      RequestInterstitial();
    });
  };
  sdk->Load(Format::Interstitial, adsSettings.networkContainer.androidInterstitialId, {}, false, std::move(events));
}

// The callback isn't used here: the result reaches the game through
// AdsManager::ExecuteInterstitialCallback when the ad closes.
void NetworkAdHandler::ShowInterstitial(AdvertisementCallback /*callback*/) {
  if (sdk != nullptr) sdk->Show(Format::Interstitial);
}

bool NetworkAdHandler::IsInterstitialLoaded() const {
  // The flag follows events that wait in the queue, so the SDK is also asked whether it can show
  // the ad now.
  return sdk != nullptr && interstitialLoaded && sdk->CanShow(Format::Interstitial);
}

void NetworkAdHandler::RequestRewardedVideo() {
  if (sdk == nullptr) return;
  rewardedLoaded = false;
  engine::AdvertisingSdk::AdEvents events;
  events.loaded = [this] {
    OnMain([this] {
      rewardedLoaded = true;
      rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
      AdsManager::OnProviderAdLoaded(providerType, AdType::RewardedVideo);
    });
  };
  events.failedToLoad = [this](const std::string& error) {
    OnMain([this, error] {
      HandleAdLoadFailure(AdType::RewardedVideo, error, rewardedRetryAttempt, [this] { RequestRewardedVideo(); });
    });
  };
  events.opened = [this] {
    OnMain([this] {
      rewardReported = false;
      Monetization::VerboseLog("[AdsManager]: Rewarded video opened");
    });
  };
  events.rewardEarned = [this] {
    OnMain([this] {
      // Tells the `closed` event that the request is already answered. Reward, then close: the
      // callback gets true once and one new video is requested. Close without a reward: it gets
      // false once, and the request is made there.
      rewardReported = true;
      AdsManager::OnProviderAdDisplayed(providerType, AdType::RewardedVideo);
      AdsManager::ExecuteRewardVideoCallback(true);
      Monetization::VerboseLog("[AdsManager]: Rewarded video completed");
      AdsManager::ResetInterstitialDelayTime();
      RequestRewardedVideo();
    });
  };
  events.closed = [this] {
    OnMain([this] {
      Monetization::VerboseLog("[AdsManager]: Rewarded video closed");
      AdsManager::OnProviderAdClosed(providerType, AdType::RewardedVideo);
      if (!rewardReported) {
        AdsManager::ExecuteRewardVideoCallback(false);
        RequestRewardedVideo();
      }
    });
  };
  events.failedToShow = [this](const std::string& error) {
    OnMain([this, error] {
      // The video never ran, so the waiting callback gets false here, and the failure then goes
      // the same way as a failed load.
      AdsManager::ExecuteRewardVideoCallback(false);
      HandleAdLoadFailure(AdType::RewardedVideo, error, rewardedRetryAttempt, [this] { RequestRewardedVideo(); });
    });
  };
  sdk->Load(Format::Rewarded, adsSettings.networkContainer.androidRewardedVideoId, {}, false, std::move(events));
}

void NetworkAdHandler::ShowRewardedVideo(AdvertisementCallback /*callback*/) {
  if (sdk == nullptr) return;
  // A true left from the previous video would make `closed` skip the false answer for this one.
  rewardReported = false;
  sdk->Show(Format::Rewarded);
}

bool NetworkAdHandler::IsRewardedVideoLoaded() const {
  return sdk != nullptr && rewardedLoaded && sdk->CanShow(Format::Rewarded);
}

void NetworkAdHandler::Reset() {
  AdProviderHandler::Reset();
  // Without the SDK pointer the handler is idle again until the next InitProviderAsync.
  sdk = nullptr;
  bannerCreated = false;
  interstitialLoaded = false;
  rewardedLoaded = false;
  rewardReported = false;
}

}  // namespace Brakmor
