#pragma once
// Destroy plank: the next board tap on a plank removes it at once, counted
// as a plank off the board, whatever holds it; its screws stay where they are.
#include "game/powerups/PUBehavior.h"

namespace Brakmor {

class PUDestroyPlankBehavior final : public PUBehavior {
 public:
  void Init() override {}
  bool Activate() override { return true; }
  bool ApplyToElement(IClickableObject& clickableObject, glm::vec3 clickPosition) override;
  void OnSelected() override { SelectAndDeselectScrew(); }
  bool IsSelectable() const override { return true; }
};

}  // namespace Brakmor
