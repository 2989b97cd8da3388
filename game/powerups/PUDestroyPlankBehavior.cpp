#include "game/powerups/PUDestroyPlankBehavior.h"

#include <vector>

#include "core/particles/ParticlesController.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/PlankBehavior.h"
#include "game/powerups/PUBoosterSettings.h"

namespace Brakmor {
namespace {

// Outlines are turned into paths this finely: the effect's pieces are far
// larger than the error this leaves on a rounded plank end.
constexpr float OUTLINE_PIXELS_PER_UNIT = 32.0f;

// The plank's outline as drawn, in the units of the effect placed on the
// plank and turned with it, so that pieces burst from the whole plank.
std::vector<engine::Path2D> OutlineInEffect(const engine::SpriteRenderer& sprite, const engine::Transform& effect) {
  std::vector<engine::Path2D> paths;
  sprite.GetShape().AppendPaths(OUTLINE_PIXELS_PER_UNIT, paths);
  const engine::Transform& drawn = sprite.GetTransform();
  for (engine::Path2D& path : paths) {
    for (glm::vec2& point : path) {
      point = glm::vec2(effect.InverseTransformPoint(drawn.TransformPoint(glm::vec3(point, 0.0f))));
    }
  }
  return paths;
}

}  // namespace

bool PUDestroyPlankBehavior::ApplyToElement(IClickableObject& clickableObject, glm::vec3 /*clickPosition*/) {
  auto* plank = dynamic_cast<PlankBehavior*>(&clickableObject);
  // A plank the catcher has already counted is on its way out: counting it
  // again would finish the stage early.
  if (plank == nullptr || plank->IsBeingDisabled()) return false;
  const auto& settings = static_cast<const PUDestroyPlankSettings&>(Settings());
  if (ParticleCase* effect = ParticlesController::PlayParticle(settings.Particle(), 0.0f)) {
    effect->SetPosition(plank->Position()).SetRotation(plank->GetTransform().LocalRotation());
    ShapeAfterPlank(*effect, *plank, settings);
  }
  plank->DestroyPlank();
  return true;
}

void PUDestroyPlankBehavior::ShapeAfterPlank(ParticleCase& effect, const PlankBehavior& plank,
                                             const PUDestroyPlankSettings& settings) {
  engine::ParticleSystem* system = effect.ParticleSystem();
  const engine::SpriteRenderer* sprite = plank.SpriteRenderer();
  if (system == nullptr || sprite == nullptr) return;
  // Stopped before its burst is thrown, reshaped, and played again.
  system->Stop();
  if (settings.UsePlankColor()) system->settings.colors = {sprite->GetColor()};
  if (settings.UsePlankShape()) {
    const std::vector<engine::Path2D> outline = OutlineInEffect(*sprite, system->GetTransform());
    effect.ApplyToParticles([&](engine::ParticleSystem& each) { each.settings.emissionArea = outline; });
  }
  system->Play();
}

}  // namespace Brakmor
