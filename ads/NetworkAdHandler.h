#pragma once
// The network provider, on the advertising SDK linked into the build
// (engine::AdvertisingSdk). Without one, as on the desktop, it fails to
// initialise with a log line saying so, and the ad types set to it stay
// unavailable. The SDK's events are passed to the main thread before they
// touch any state.
#include "ads/AdProviderHandler.h"
#include "engine/platform/AdvertisingSdk.h"

namespace Brakmor {

class NetworkAdHandler final : public AdProviderHandler {
 public:
  NetworkAdHandler() : AdProviderHandler(AdProvider::Network) {}

  void InitProviderAsync(InitCallback done) override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void RequestInterstitial() override;
  void ShowInterstitial(AdvertisementCallback callback) override;
  bool IsInterstitialLoaded() const override;
  void RequestRewardedVideo() override;
  void ShowRewardedVideo(AdvertisementCallback callback) override;
  bool IsRewardedVideoLoaded() const override;
  void Reset() override;

 private:
  // The SDK this handler was initialised on, or nullptr.
  engine::AdvertisingSdk* sdk = nullptr;
  bool bannerCreated = false;
  bool interstitialLoaded = false;
  bool rewardedLoaded = false;
  // A reward was reported for the video showing now.
  bool rewardReported = false;
};

}  // namespace Brakmor
