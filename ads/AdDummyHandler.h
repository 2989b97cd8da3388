#pragma once
// The offline provider: placeholder ads drawn by the game itself
// (AdDummyController), always available, for development and tests.
// Requests load at once and stay loaded.
#include "ads/AdDummyController.h"
#include "ads/AdProviderHandler.h"
#include "engine/objects/ObjectId.h"

namespace Brakmor {

class AdDummyHandler final : public AdProviderHandler {
 public:
  AdDummyHandler() : AdProviderHandler(AdProvider::Dummy) {}

  void InitProviderAsync(InitCallback done) override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void RequestInterstitial() override;
  void ShowInterstitial(AdvertisementCallback callback) override;
  bool IsInterstitialLoaded() const override { return isInterstitialLoaded; }
  void RequestRewardedVideo() override;
  void ShowRewardedVideo(AdvertisementCallback callback) override;
  bool IsRewardedVideoLoaded() const override { return isRewardVideoLoaded; }
  void Reset() override;

  // The placeholder screen, or nullptr before initialisation.
  AdDummyController* Controller() const { return dummyController.Get(); }

 private:
  engine::Weak<AdDummyController> dummyController;
  bool isInterstitialLoaded = false;
  bool isRewardVideoLoaded = false;
};

}  // namespace Brakmor
