#pragma once
// Something a rewards holder grants when its button is paid for: coins,
// a skin, lives. The holder on the same object calls Init once, asks
// CheckDisableState whether the offer is still worth showing, and runs
// ApplyReward when the purchase completes.
#include "engine/objects/Component.h"

namespace Brakmor {

class Reward : public engine::Component {
 public:
  virtual void Init() {}
  virtual void ApplyReward() = 0;
  // True when the offer should be taken away (the reward is already owned).
  virtual bool CheckDisableState() { return false; }
};

}  // namespace Brakmor
