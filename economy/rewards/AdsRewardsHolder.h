#pragma once
// An offer paid by watching a rewarded video: a tap plays the light haptic
// and the button sound and asks the ads manager for a video; only a video
// that reports its reward completes the purchase.
#include "economy/rewards/RewardsHolder.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"

namespace Brakmor {

class AdsRewardsHolder final : public RewardsHolder {
 public:
  engine::Weak<engine::Button> adsButton;

  void OnAdsButtonClicked();

 protected:
  void InitPayment() override;
};

}  // namespace Brakmor
