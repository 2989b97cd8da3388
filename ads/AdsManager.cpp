#include "ads/AdsManager.h"

#include "engine/log/Log.h"
#include "ui/NotchSaveArea.h"

namespace Brakmor {
namespace {

struct State {
  AdsSettings settings;
  bool isForcedAdEnabled = true;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void AdsManager::Init(const AdsSettings& settings) { state() = State{settings, true}; }

const AdsSettings& AdsManager::Settings() { return state().settings; }

bool AdsManager::IsForcedAdEnabled() { return state().isForcedAdEnabled; }

void AdsManager::ShowRewardBasedVideo(SimpleBoolCallback onFinished, bool /*showErrorMessage*/) {
  onFinished.Invoke(false);
}

void AdsManager::DisableForcedAd() {
  if (!state().isForcedAdEnabled) return;
  engine::Log::Info("[Ads Manager]: Banners and interstitials are disabled!");
  state().isForcedAdEnabled = false;
  NotchSaveArea::Refresh(true);
}

}  // namespace Brakmor
