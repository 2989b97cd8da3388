#pragma once
// Grants a board skin. The skins controller has no unlocked state yet, so
// granting selects the skin, and a skin counts as owned while it is the
// selected one; with disableIfSkinIsUnlocked the offer goes away then.
#include <string>

#include "economy/rewards/Reward.h"
#include "engine/events/Event.h"

namespace Brakmor {

class SkinReward final : public Reward {
 public:
  std::string skinID;
  bool disableIfSkinIsUnlocked = false;

  void ApplyReward() override;
  bool CheckDisableState() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventToken skinToken = 0;
};

}  // namespace Brakmor
