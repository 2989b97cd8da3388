#pragma once
// Grants a skin: unlocks it through the skins controller (without selecting
// it). With disableIfSkinIsUnlocked the offer is taken away once the player
// owns the skin, also when it is unlocked elsewhere while the offer shows.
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
