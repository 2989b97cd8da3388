/*
 * Accepts a tap as a new hole only after two tests, that it hit the board and that nothing else
 * lies close by. Both come before the effect and the hole, so a refused tap changes nothing here.
 */
#include "game/powerups/PUExtraHoleBehavior.h"

#include "core/particles/ParticlesController.h"
#include "engine/physics/Physics2D.h"
#include "game/LevelController.h"
#include "game/board/BaseBehavior.h"
#include "game/powerups/PUBoosterSettings.h"

namespace Brakmor {

bool PUExtraHoleBehavior::ApplyToElement(IClickableObject& clickableObject, glm::vec3 clickPosition) {
  auto* board = dynamic_cast<BaseBehavior*>(&clickableObject);
  if (board == nullptr) return false;
  const glm::vec2 point{clickPosition.x, clickPosition.y};
  // The board's own collider overlaps a tap on it, so it is the one hit let through.
  for (const engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(point, CLEARANCE)) {
    if (collider != board->BoxCollider()) return false;
  }
  const auto& settings = static_cast<const PUTapSettings&>(Settings());
  if (ParticleCase* effect = ParticlesController::PlayParticle(settings.Particle(), 0.0f)) {
    effect->SetPosition({point.x, point.y, EFFECT_DEPTH});
  }
  LevelController::PlaceAdditionalBaseHole(clickPosition);
  return true;
}

}  // namespace Brakmor
