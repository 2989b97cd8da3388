#pragma once
// Destroy plank: the next board tap on a plank removes it at once, counted
// as a plank off the board, whatever holds it; its screws stay where they are.
// Its burst may take the plank's outline and colour (the settings say).
#include "game/powerups/PUBehavior.h"

namespace Brakmor {

class ParticleCase;
class PlankBehavior;
class PUDestroyPlankSettings;

class PUDestroyPlankBehavior final : public PUBehavior {
 public:
  void Init() override {}
  bool Activate() override { return true; }
  bool ApplyToElement(IClickableObject& clickableObject, glm::vec3 clickPosition) override;
  void OnSelected() override { SelectAndDeselectScrew(); }
  bool IsSelectable() const override { return true; }

 private:
  static void ShapeAfterPlank(ParticleCase& effect, const PlankBehavior& plank, const PUDestroyPlankSettings& settings);
};

}  // namespace Brakmor
