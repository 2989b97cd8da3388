#pragma once
// The advertising settings, read from the file the monetisation settings
// name (content/ads.json): which provider serves each ad type, the pauses
// between interstitials, the consent step and each provider's own settings.
// A field the file leaves out keeps the default below.
#include <string>
#include <tuple>
#include <vector>

#include "ads/AdDummyContainer.h"
#include "ads/AdProvider.h"
#include "ads/NetworkAdContainer.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct AdsSettings {
  AdProvider bannerType = AdProvider::Dummy;
  AdProvider interstitialType = AdProvider::Dummy;
  AdProvider rewardedVideoType = AdProvider::Dummy;
  // Load the first ads as soon as the providers are initialised.
  bool loadAdsOnStart = true;
  // Seconds of game time without interstitials after the very first launch,
  // after any later launch, and after an interstitial or a rewarded video.
  float interstitialFirstStartDelay = 40.0f;
  float interstitialStartDelay = 40.0f;
  float interstitialShowingDelay = 30.0f;
  // Show interstitials by themselves whenever the pause has passed.
  bool autoShowInterstitial = false;
  bool isConsentEnabled = true;
  bool consentDebugMode = false;
  DebugGeography consentDebugGeography = DebugGeography::Disabled;
  // The advertising-identifier permission step (phones of one platform only).
  bool isIDFAEnabled = false;
  std::string trackingDescription = "Your data will be used to deliver personalized ads to you.";
  NetworkAdContainer networkContainer;
  AdDummyContainer dummyContainer;

  // Whether any of the three ad types uses the offline provider.
  bool IsDummyEnabled() const;
  // The provider of `type`.
  AdProvider ProviderOf(AdType type) const;

  // Reads the record; answers "FILE: FIELD: PROBLEM" lines (negative delays).
  static std::vector<std::string> Load(AdsSettings& out, const std::string& relative);

  static constexpr auto Fields() {
    using S = AdsSettings;
    return std::tuple{engine::Field("bannerType", &S::bannerType),
                      engine::Field("interstitialType", &S::interstitialType),
                      engine::Field("rewardedVideoType", &S::rewardedVideoType),
                      engine::Field("loadAdsOnStart", &S::loadAdsOnStart),
                      engine::Field("interstitialFirstStartDelay", &S::interstitialFirstStartDelay, engine::Limits{0, 86'400}),
                      engine::Field("interstitialStartDelay", &S::interstitialStartDelay, engine::Limits{0, 86'400}),
                      engine::Field("interstitialShowingDelay", &S::interstitialShowingDelay, engine::Limits{0, 86'400}),
                      engine::Field("autoShowInterstitial", &S::autoShowInterstitial),
                      engine::Field("isConsentEnabled", &S::isConsentEnabled),
                      engine::Field("consentDebugMode", &S::consentDebugMode),
                      engine::Field("consentDebugGeography", &S::consentDebugGeography),
                      engine::Field("isIDFAEnabled", &S::isIDFAEnabled),
                      engine::Field("trackingDescription", &S::trackingDescription),
                      engine::Field("networkContainer", &S::networkContainer),
                      engine::Field("dummyContainer", &S::dummyContainer)};
  }
};

}  // namespace Brakmor
