/*
 * Connects a button to a rewarded video and completes the purchase from the video's callback.
 */
#include "economy/rewards/AdsRewardsHolder.h"

#include "ads/AdsManager.h"
#include "core/audio/AudioController.h"
#include "core/haptic/Haptic.h"

namespace Brakmor {

void AdsRewardsHolder::InitPayment() {
  if (engine::Button* button = adsButton.Get()) button->onClick.Add([this] { OnAdsButtonClicked(); });
}

void AdsRewardsHolder::OnAdsButtonClicked() {
  Haptic::Play(Haptic::HAPTIC_LIGHT);
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  // The callback may run after this offer is destroyed, so it holds a weak reference and looks it
  // up again.
  engine::Weak<AdsRewardsHolder> self(this);
  AdsManager::ShowRewardBasedVideo(
      [self](bool rewarded) {
        if (AdsRewardsHolder* holder = self.Get(); holder != nullptr && rewarded) holder->CompletePurchase();
      },
      true);
}

}  // namespace Brakmor
