/*
 * Holds what the provider handlers share: their copy of the settings, the one-time initialisation
 * and the delayed retry of failed loads. LinkSettings has to come before InitAsync, because a
 * provider may read the settings while it starts.
 */
#include "ads/AdProviderHandler.h"

#include <cmath>

#include "ads/AdsManager.h"
#include "ads/Monetization.h"
#include "core/tween/Tween.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace Brakmor {

void AdProviderHandler::LinkSettings(const MonetizationSettings& settings) {
  monetizationSettings = settings;
  adsSettings = settings.ads.value_or(AdsSettings{});
}

void AdProviderHandler::InitAsync(InitCallback done) {
  if (isInitialized) {
    done(true);
    return;
  }
  InitProviderAsync([this, done = std::move(done)](bool result) {
    if (result) {
      // Set before the manager is told, so its listeners already find the handler initialised; the
      // caller's answer comes last.
      isInitialized = true;
      AdsManager::OnProviderInitialized(providerType);
      Monetization::VerboseLog(engine::Format("[AdsManager]: {0} is initialized!", AdProviderName(providerType)));
    }
    done(result);
  });
}

void AdProviderHandler::HandleAdLoadFailure(AdType adType, const std::string& errorMessage, int& retryAttempt,
                                            std::function<void()> retryAction) {
  Monetization::VerboseError(
      engine::Format("[AdsManager]: {0} failed to load with error: {1}", AdTypeName(adType), errorMessage));
  ++retryAttempt;
  // The counter starts at 1 and is raised first: the first failure makes it 2 and waits 4 s, the
  // fourth makes it 5 and waits 32 s, the fifth makes it 6 and stops here.
  if (retryAttempt > MAX_RETRY_ATTEMPTS) {
    engine::Log::Error(
        engine::Format("[AdsManager]: {0} failed after {1} retries.", AdTypeName(adType), MAX_RETRY_ATTEMPTS));
    return;
  }
  const float delay = std::pow(2.0f, static_cast<float>(retryAttempt));
  Tween::DelayedCall(delay, [retry = std::move(retryAction)] { retry(); }, true);
}

void AdProviderHandler::Reset() {
  interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
  rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
  isInitialized = false;
}

}  // namespace Brakmor
