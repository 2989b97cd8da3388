#pragma once
// The base of the provider handlers: one per provider, each serving the ad
// types the settings give it. Handlers report to AdsManager (loaded,
// displayed, closed, the show callbacks), which delivers every report on the
// main thread.
#include <functional>
#include <string>

#include "ads/AdProvider.h"
#include "ads/AdsSettings.h"
#include "ads/MonetizationSettings.h"

namespace Brakmor {

class AdProviderHandler {
 public:
  // Receives true when the ad did what was asked (a rewarded video: the
  // reward was earned).
  using AdvertisementCallback = std::function<void(bool)>;
  using InitCallback = std::function<void(bool)>;

  static constexpr int RETRY_ATTEMPT_DEFAULT_VALUE = 1;
  static constexpr int MAX_RETRY_ATTEMPTS = 5;

  explicit AdProviderHandler(AdProvider providerType) : providerType(providerType) {}
  virtual ~AdProviderHandler() = default;

  AdProvider ProviderType() const { return providerType; }
  bool IsInitialized() const { return isInitialized; }

  void LinkSettings(const MonetizationSettings& settings);
  // Initialises the provider once: `done` gets true at once when it already
  // is, else the provider's own answer (on success the manager hears of it).
  void InitAsync(InitCallback done);
  // Counts a failed load of `adType` and retries `retryAction` after 2^n
  // seconds of real time (4, 8, 16, 32 s), at most four times until a load
  // succeeds (which sets the counter back to RETRY_ATTEMPT_DEFAULT_VALUE).
  void HandleAdLoadFailure(AdType adType, const std::string& errorMessage, int& retryAttempt,
                           std::function<void()> retryAction);

  virtual void InitProviderAsync(InitCallback done) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void RequestInterstitial() = 0;
  virtual void ShowInterstitial(AdvertisementCallback callback) = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual void RequestRewardedVideo() = 0;
  virtual void ShowRewardedVideo(AdvertisementCallback callback) = 0;
  virtual bool IsRewardedVideoLoaded() const = 0;

  // Back to a handler that was never initialised (a new run of the manager).
  virtual void Reset();

 protected:
  int interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
  int rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
  AdProvider providerType;
  MonetizationSettings monetizationSettings;
  AdsSettings adsSettings;
  bool isInitialized = false;
};

}  // namespace Brakmor
