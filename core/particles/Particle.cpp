/*
 * Ties an effect's template to the pool of its copies. Construction only reports bad input; Init
 * creates the pool and Destroy releases it, while Play hands the work to ParticlesController.
 */
#include "core/particles/Particle.h"

#include "core/particles/ParticleBehaviour.h"
#include "core/particles/ParticlesController.h"
#include "core/pool/PoolManager.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace Brakmor {

Particle::Particle(std::string name, engine::GameObject* particleTemplate)
    : particleName(std::move(name)), particleTemplate(particleTemplate) {
  // The result is dropped: an unusable particle is still constructed, and Init repeats the check
  // before it touches the template.
  Check();
}

bool Particle::Check() const {
  if (particleName.empty()) {
    engine::Log::Error("[Particles]: Particle name can't be empty!");
    return false;
  }
  if (particleTemplate == nullptr) {
    engine::Log::Error(engine::Format("[Particles]: Particle {0} has no linked template!", particleName));
    return false;
  }
  return true;
}

void Particle::Init() {
  if (!Check()) return;
  isInitialized = true;
  particlePool = std::make_unique<Pool>(particleTemplate, "Particle_" + particleName);
  specialBehaviour = particleTemplate->GetComponent<ParticleBehaviour>() != nullptr;
  // A missing particle system is only logged; the pool stays and the particle counts as
  // initialized.
  if (particleTemplate->GetComponent<engine::ParticleSystem>() == nullptr) {
    engine::Log::Error(engine::Format("[Particles]: Particle {0} has no particle system on its template!", particleName));
  }
}

void Particle::Destroy() {
  isInitialized = false;
  // PoolManager receives the raw pointer, so this must come before the reset that frees the pool.
  if (particlePool) PoolManager::DestroyPool(particlePool.get());
  particlePool.reset();
}

ParticleCase* Particle::Play(float delay) { return ParticlesController::PlayParticle(*this, delay); }

}  // namespace Brakmor
