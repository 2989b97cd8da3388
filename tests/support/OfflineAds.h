#pragma once
// Advertising for tests: the offline provider serving all three ad types,
// without the consent step, started as the "Monetization" module does.
// Needs the tween driver; the first ads are loaded about 1 s of game time later.
#include "ads/AdDummyController.h"
#include "ads/AdDummyHandler.h"
#include "ads/AdsManager.h"
#include "ads/Monetization.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

inline Brakmor::MonetizationSettings OfflineAdsSettings() {
  Brakmor::MonetizationSettings settings;
  settings.ads.emplace();
  settings.ads->isConsentEnabled = false;
  return settings;
}

inline void StartAds(const Brakmor::MonetizationSettings& settings = OfflineAdsSettings()) {
  Brakmor::AdsManager::Reset();
  Brakmor::Monetization::Init(settings);
  Brakmor::AdsManager::Init(settings);
}

// The placeholder screen, or nullptr before the offline provider started.
inline Brakmor::AdDummyController* DummyAds() {
  auto* handler = dynamic_cast<Brakmor::AdDummyHandler*>(Brakmor::AdsManager::GetAdProvider(Brakmor::AdProvider::Dummy));
  return handler != nullptr ? handler->Controller() : nullptr;
}

// The screen point of a placeholder button, for a tap through the pointer path.
inline glm::vec2 CentreOf(const engine::Weak<engine::Button>& button) {
  return engine::RectTransform::Of(button.Get()->GetGameObject()).ScreenRect().Center();
}

}  // namespace testing_support
