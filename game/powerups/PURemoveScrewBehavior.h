#pragma once
// Remove screw: while selected every screw of the stage is highlighted; the
// next tap on a screw plays its removal, after which it lets go of its holes
// and leaves the board. Any outcome of the tap takes the highlight off.
#include "game/powerups/PUBehavior.h"

namespace Brakmor {

class PURemoveScrewBehavior final : public PUBehavior {
 public:
  void Init() override {}
  bool Activate() override { return true; }
  bool ApplyToElement(IClickableObject& clickableObject, glm::vec3 clickPosition) override;
  void OnSelected() override;
  void OnDeselected() override;
  bool IsSelectable() const override { return true; }
};

}  // namespace Brakmor
