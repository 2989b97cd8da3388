#pragma once
// The front of advertising, as far as the screens need it today: the
// settings (is there a banner provider) and the persisted switch that turns
// banners and interstitials off for good. Providers, consent, pacing and
// showing ads come with the advertising module; until then nothing is
// shown and these are the whole state.
#include "ads/AdsSettings.h"
#include "core/common/SimpleCallback.h"

namespace Brakmor {

class AdsManager {
 public:
  // Stores the settings; forced ads start on, as in a new save.
  static void Init(const AdsSettings& settings);
  static const AdsSettings& Settings();
  // Banners and interstitials are still on (the safe area keeps the banner
  // strip free while they are).
  static bool IsForcedAdEnabled();
  // The game flow's requests. No provider exists yet, so nothing shows; the
  // flow never waits for an advertisement either way.
  static void ShowInterstitial() {}
  static void EnableBanner() {}
  // A rewarded video; `onFinished` hears whether it earned its reward. With
  // no provider there is no video, so the answer is no at once.
  static void ShowRewardBasedVideo(SimpleBoolCallback onFinished, bool showErrorMessage = true);
  // Turns banners and interstitials off and gives the banner strip back to
  // the screens at once.
  static void DisableForcedAd();
};

}  // namespace Brakmor
