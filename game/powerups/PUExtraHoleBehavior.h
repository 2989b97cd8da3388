#pragma once
// Extra hole: the next tap on open board adds a free board hole exactly
// there for the rest of the stage. A tap within CLEARANCE of a hole, a plank
// or a screw is refused.
#include "game/powerups/PUBehavior.h"

namespace Brakmor {

class PUExtraHoleBehavior final : public PUBehavior {
 public:
  static constexpr float CLEARANCE = 0.4f;    // board units around the tap
  static constexpr float EFFECT_DEPTH = 0.9f;  // the board holes' depth

  void Init() override {}
  bool Activate() override { return true; }
  bool ApplyToElement(IClickableObject& clickableObject, glm::vec3 clickPosition) override;
  void OnSelected() override { SelectAndDeselectScrew(); }
  bool IsSelectable() const override { return true; }
};

}  // namespace Brakmor
