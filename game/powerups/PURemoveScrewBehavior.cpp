/*
 * Marks the stage's screws while the booster is selected and discards the one that is tapped.
 * Highlighting and clearing both go through ForEachScrew, which does nothing when there is no
 * stage loader.
 */
#include "game/powerups/PURemoveScrewBehavior.h"

#include "core/particles/ParticlesController.h"
#include "engine/objects/GameObject.h"
#include "game/LevelController.h"
#include "game/board/ScrewBehavior.h"
#include "game/powerups/PUBoosterSettings.h"

namespace Brakmor {
namespace {

template <class Visit>
void ForEachScrew(Visit visit) {
  if (const StageLoader* loader = LevelController::StageLoader()) {
    for (ScrewBehavior* screw : loader->Screws()) visit(*screw);
  }
}

}  // namespace

void PURemoveScrewBehavior::OnSelected() {
  SelectAndDeselectScrew();
  ForEachScrew([](ScrewBehavior& screw) {
    if (screw.GetGameObject().ActiveSelf()) screw.Highlight();
  });
}

void PURemoveScrewBehavior::OnDeselected() {
  PUBehavior::OnDeselected();
  // Inactive screws are included, unlike on selection, so one that was switched off while
  // highlighted doesn't keep its highlight.
  ForEachScrew([](ScrewBehavior& screw) { screw.Unhighlight(); });
}

bool PURemoveScrewBehavior::ApplyToElement(IClickableObject& clickableObject, glm::vec3 /*clickPosition*/) {
  auto* screw = dynamic_cast<ScrewBehavior*>(&clickableObject);
  if (screw == nullptr) return false;
  // The cast is unchecked: this behaviour must be given settings derived from PUTapSettings.
  const auto& settings = static_cast<const PUTapSettings&>(Settings());
  if (ParticleCase* effect = ParticlesController::PlayParticle(settings.Particle(), 0.0f)) {
    effect->SetPosition(screw->Position());
  }
  screw->UnscrewAndDiscard();
  return true;
}

}  // namespace Brakmor
