/*
 * Controls one playing copy through weak handles, looked up again on each call, so a copy
 * destroyed meanwhile turns position, scale, rotation and target changes into no-ops. Stopping has
 * two stages: ForceDisable or an expired duration makes IsForceDisabledRequired true, and
 * DisableCase clears and deactivates the copy.
 */
#include "core/particles/ParticleCase.h"

#include "core/particles/ParticleBehaviour.h"
#include "core/pool/PoolManager.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace Brakmor {

ParticleCase::ParticleCase(engine::ParticleSystem* system, bool isDelayed, bool resetParent)
    : particleSystem(system), resetParent(resetParent) {
  if (system == nullptr) {
    engine::Log::Error("[Particle Case]: Particle case can't be created without a particle system!");
    // Both weak handles stay empty here, so the case exists but controls nothing.
    return;
  }
  if (isDelayed) {
    engine::ParticleSystem::StopAll(system->GetGameObject(), engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  } else {
    engine::ParticleSystem::PlayAll(system->GetGameObject());
  }
  // The behaviour is told at construction even when the case is delayed and its systems have just
  // been stopped.
  if (auto* behaviour = system->GetComponent<ParticleBehaviour>()) {
    specialBehavior = behaviour;
    behaviour->OnParticleActivated();
  }
}

ParticleCase& ParticleCase::SetPosition(const glm::vec3& position) {
  if (auto* system = ParticleSystem()) system->GetTransform().SetPosition(position);
  return *this;
}

ParticleCase& ParticleCase::SetScale(const glm::vec3& scale) {
  if (auto* system = ParticleSystem()) system->GetTransform().SetLocalScale(scale);
  return *this;
}

ParticleCase& ParticleCase::SetRotation(const glm::quat& rotation) {
  if (auto* system = ParticleSystem()) system->GetTransform().SetRotation(rotation);
  return *this;
}

ParticleCase& ParticleCase::SetDuration(float seconds) {
  // Stores a deadline, not a length: 2.5 seconds set at game time 10 gives 12.5. A later call
  // replaces it.
  disableTime = engine::Time::GameTime() + seconds;
  return *this;
}

ParticleCase& ParticleCase::SetTarget(engine::Transform& followTarget, const glm::vec3& localPosition) {
  if (auto* system = ParticleSystem()) {
    // The parent is set first because the local position is measured from it.
    system->GetTransform().SetParent(&followTarget, false);
    system->GetTransform().SetLocalPosition(localPosition);
  }
  return *this;
}

void ParticleCase::ForceDisable(engine::ParticleSystemStopBehavior stopBehavior) {
  // Nothing resets this flag, so IsForceDisabledRequired stays true from here on. The object
  // itself remains active, and with the default StopEmitting the particles already out may finish.
  forceDisable = true;
  if (auto* system = ParticleSystem()) {
    if (resetParent) system->GetTransform().SetParent(PoolManager::DefaultContainer());
    engine::ParticleSystem::StopAll(system->GetGameObject(), stopBehavior);
  }
  Disabled.Invoke();
}

bool ParticleCase::IsForceDisabledRequired() const {
  // -1 marks a case without a time limit; without that test, any game time from zero up would
  // count as past the deadline.
  return forceDisable || (disableTime != -1.0f && engine::Time::GameTime() > disableTime);
}

void ParticleCase::DisableCase() {
  if (auto* system = ParticleSystem()) {
    if (resetParent) system->GetTransform().SetParent(PoolManager::DefaultContainer());
    engine::ParticleSystem::StopAll(system->GetGameObject(), engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    system->GetGameObject().SetActive(false);
  }
  // The behaviour has its own weak handle and is checked apart from the system. Disabled comes
  // last, so its listeners find the copy already stopped and inactive, and it runs even if the
  // copy is gone.
  if (ParticleBehaviour* behaviour = SpecialBehavior()) behaviour->OnParticleDisabled();
  Disabled.Invoke();
}

}  // namespace Brakmor
