/*
 * Serves all three ad types from placeholder pages. Initialisation builds the controller when the
 * settings enable it; after that each show or hide call switches a page and reports to AdsManager
 * within the same call. Without a controller the reports still go out, but nothing is drawn.
 */
#include "ads/AdDummyHandler.h"

#include "ads/AdsManager.h"
#include "ads/Monetization.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

void AdDummyHandler::InitProviderAsync(InitCallback done) {
  Monetization::VerboseLog("[AdsManager]: Dummy Ads is trying to initialize!");
  if (adsSettings.IsDummyEnabled()) {
    AdDummyController& controller = AdDummyController::Create();
    controller.Init(adsSettings);
    dummyController = &controller;
  }
  Monetization::VerboseLog("[AdsManager]: Dummy Ads initialization complete");
  // Answers true before returning, even when the dummy is not enabled and no controller was built.
  done(true);
}

void AdDummyHandler::ShowBanner() {
  if (AdDummyController* controller = dummyController.Get()) controller->ShowBanner();
  AdsManager::OnProviderAdDisplayed(providerType, AdType::Banner);
}

void AdDummyHandler::HideBanner() {
  if (AdDummyController* controller = dummyController.Get()) controller->HideBanner();
  AdsManager::OnProviderAdClosed(providerType, AdType::Banner);
}

void AdDummyHandler::DestroyBanner() { HideBanner(); }

void AdDummyHandler::RequestInterstitial() {
  isInterstitialLoaded = true;
  AdsManager::OnProviderAdLoaded(providerType, AdType::Interstitial);
}

// The callback goes unused here because the manager keeps its own copy, which the page's CLOSE
// button answers through ExecuteInterstitialCallback.
void AdDummyHandler::ShowInterstitial(AdvertisementCallback /*callback*/) {
  if (AdDummyController* controller = dummyController.Get()) controller->ShowInterstitial();
  AdsManager::OnProviderAdDisplayed(providerType, AdType::Interstitial);
}

void AdDummyHandler::RequestRewardedVideo() {
  isRewardVideoLoaded = true;
  AdsManager::OnProviderAdLoaded(providerType, AdType::RewardedVideo);
}

void AdDummyHandler::ShowRewardedVideo(AdvertisementCallback /*callback*/) {
  if (AdDummyController* controller = dummyController.Get()) controller->ShowRewardedVideo();
  AdsManager::OnProviderAdDisplayed(providerType, AdType::RewardedVideo);
}

void AdDummyHandler::Reset() {
  AdProviderHandler::Reset();
  if (AdDummyController* controller = dummyController.Get()) engine::GameObject::Destroy(&controller->GetGameObject());
  // Cleared by hand so that Controller() gives nullptr from here on, and the next initialisation
  // builds a new canvas.
  dummyController.Reset();
  isInterstitialLoaded = false;
  isRewardVideoLoaded = false;
}

}  // namespace Brakmor
