#pragma once
// Plays a scene's own particle system through the controller, so it is
// cleaned up like any registered effect.
#include "core/particles/ParticlesController.h"

namespace Brakmor::ParticlesExtensions {

inline ParticleCase* PlayCase(engine::ParticleSystem& system, float delay = 0.0f) {
  return ParticlesController::PlayParticle(&system, delay);
}

}  // namespace Brakmor::ParticlesExtensions
