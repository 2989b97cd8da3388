#pragma once
// The single front for banners, interstitials and rewarded videos. It reads
// the advertising settings, keeps one handler per configured provider, runs
// the consent step on the loading screen, initialises the providers one
// after another, loads the first ads (retrying without limit), paces
// interstitials by game time, and delivers every provider report on the
// main thread, in the next frame's pump. It also keeps the saved switch
// that turns banners and interstitials off for good (rewarded videos stay).
//
// Static state for the whole run; Reset forgets it (a new run, or a test).
#include <functional>
#include <string>
#include <vector>

#include "ads/AdProviderHandler.h"
#include "ads/AdsSettings.h"
#include "ads/MonetizationSettings.h"
#include "core/common/SimpleCallback.h"
#include "core/init/LoadingTask.h"

namespace Brakmor {

class AdsManager {
 public:
  using AdvertisementCallback = AdProviderHandler::AdvertisementCallback;
  using AdEvent = engine::Event<AdProvider, AdType>;

  static constexpr const char* FIRST_LAUNCH_PREFS = "FIRST_LAUNCH";
  static constexpr const char* NETWORK_ERROR_MESSAGE = "Network error. Please try again later";
  static constexpr float NETWORK_ERROR_DURATION = 2.5f;  // seconds

  // Start-up (the "Monetization" module): settings, the interstitial pause
  // of this launch, the handlers of the configured providers, and the
  // loading tasks (consent) or, without any, the providers' initialisation.
  static void Init(const MonetizationSettings& settings);
  // Before any Init: uninitialised, the default settings, forced ads on.
  static void Reset();

  // Called by the game.
  // A level start or the way back to the menu: shows an interstitial when
  // one is loaded and the pause since the last one has passed (or
  // `ignoreConditions`); the callback (optional) hears whether one showed.
  static void ShowInterstitial(AdvertisementCallback callback = {}, bool ignoreConditions = false);
  // A rewarded offer: the callback gets true when the reward was earned,
  // exactly once per request. Without a loaded video it gets false, and
  // with `showErrorMessage` the player sees the network error message.
  static void ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage = true);
  // Allow or forbid the banner, and show or hide it.
  static void EnableBanner();
  static void DisableBanner();
  // Show, hide or destroy it without changing the permission.
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  static bool IsForcedAdEnabled();
  // Turns banners and interstitials off for good (saved).
  static void DisableForcedAd();
  static void RequestInterstitial();
  static void RequestRewardBasedVideo();
  static bool IsInterstitialLoaded();
  static bool IsRewardBasedVideoLoaded();
  static void SetInterstitialDelayTime(float seconds);
  static void ResetInterstitialDelayTime();
  static AdProviderHandler* GetAdProvider(AdProvider provider);
  // Monetisation on, the manager initialised, and `provider` serves one of
  // the three ad types.
  static bool IsModuleEnabled(AdProvider provider);
  // It has a handler in this run.
  static bool IsModuleActive(AdProvider provider);
  // That handler is initialised.
  static bool IsModuleInititalized(AdProvider provider);
  static const AdsSettings& Settings();
  static bool IsInitialized();
  // The banner is allowed (EnableBanner) and its provider shows one now.
  static bool IsBannerShown();
  // An interstitial or rewarded video covers the screen, or was closed in
  // this frame (the press that closed it stays with it): board taps wait.
  static bool IsFullScreenAdShown();
  // Seconds of game time until an interstitial may show (0 once it may).
  static float SecondsUntilInterstitial();

  static SimpleCallback& ForcedAdDisabled();
  static engine::Event<AdProvider>& AdProviderInitialized();
  static AdEvent& AdLoaded();
  static AdEvent& AdDisplayed();
  static AdEvent& AdClosed();
  // Raised with true when an interstitial or a rewarded video comes up over
  // the game and with false when it has gone (also when Reset takes it
  // away), as a phone pauses and resumes the app under such an ad. Its
  // listeners are the game's, so Reset keeps them.
  static SimpleBoolCallback& FullScreenAdChanged();
  // Extra conditions an interstitial needs; every one must answer true.
  static std::vector<std::function<bool()>>& InterstitialConditions();

  // Called by the start-up and provider side.
  static void LoadingTaskCompleted(LoadingTask::CompleteStatus status);
  // Initialises the active handlers one after another, then (with
  // `loadAds`) TryToLoadFirstAds.
  static void InitializeModules(bool loadAds);
  static void TryToLoadFirstAds();
  static bool LoadFirstAds();
  // Queues `callback` for the next pump on the main thread (safe from any thread).
  static void CallEventInMainThread(std::function<void()> callback);
  // Runs every queued callback, including ones queued meanwhile; then shows
  // an interstitial by itself when the settings ask for that. Once a frame.
  static void PumpMainThreadEvents();
  static void ExecuteInterstitialCallback(bool result);
  static void ExecuteRewardVideoCallback(bool result);
  static void OnProviderInitialized(AdProvider provider);
  static void OnProviderAdLoaded(AdProvider provider, AdType type);
  static void OnProviderAdDisplayed(AdProvider provider, AdType type);
  static void OnProviderAdClosed(AdProvider provider, AdType type);
  static void ShowErrorMessage();
};

}  // namespace Brakmor
