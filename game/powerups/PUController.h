#pragma once
// The boosters as the level flow and touch input reach them. A thin
// stand-in until the boosters land: no booster is ever selected (so every
// tap goes to the object itself), resetting the behaviours has nothing to
// reset, and granted boosters are only added to an in-memory count.
#include <array>

#include "game/board/IClickableObject.h"
#include "game/powerups/PUType.h"

namespace Brakmor {

class PUController {
 public:
  static constexpr int TYPES_COUNT = 4;

  static void Init();
  // The selected booster; none while nothing is selected (always, for now).
  static bool HasSelectedPU() { return false; }
  // Applies the selected booster to `element` and deselects it.
  static void ApplyToElement(IClickableObject& element, glm::vec3 clickPosition);
  static void ResetBehaviors() {}
  static void AddPowerUp(PUType type, int amount);
  static int PowerUpAmount(PUType type);
};

}  // namespace Brakmor
