#include "game/powerups/PUDestroyPlankBehavior.h"

#include "core/particles/ParticlesController.h"
#include "game/board/PlankBehavior.h"
#include "game/powerups/PUBoosterSettings.h"

namespace Brakmor {

bool PUDestroyPlankBehavior::ApplyToElement(IClickableObject& clickableObject, glm::vec3 /*clickPosition*/) {
  auto* plank = dynamic_cast<PlankBehavior*>(&clickableObject);
  // A plank the catcher has already counted is on its way out: counting it
  // again would finish the stage early.
  if (plank == nullptr || plank->IsBeingDisabled()) return false;
  const auto& settings = static_cast<const PUTapSettings&>(Settings());
  if (ParticleCase* effect = ParticlesController::PlayParticle(settings.Particle(), 0.0f)) {
    effect->SetPosition(plank->Position()).SetRotation(plank->GetTransform().LocalRotation());
  }
  plank->DestroyPlank();
  return true;
}

}  // namespace Brakmor
