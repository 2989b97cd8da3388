#pragma once
// The handle of one playing copy of an effect: where it is, how large and
// turned, what it follows and how long it may play. The clean-up routine of
// the particles controller stops it when forced or timed out and gives it
// back to its pool once no piece of it is left.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/common/SimpleCallback.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
class Transform;
}

namespace Brakmor {

class ParticleBehaviour;

class ParticleCase {
 public:
  ParticleCase(engine::ParticleSystem* system, bool isDelayed, bool resetParent);

  // The system of the copy; nullptr once it is gone.
  engine::ParticleSystem* ParticleSystem() const { return particleSystem.Get(); }
  ParticleBehaviour* SpecialBehavior() const { return specialBehavior.Get(); }
  bool ResetParent() const { return resetParent; }
  // The registered effect's name; empty for a system played on its own.
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  float DisableTime() const { return disableTime; }

  ParticleCase& SetPosition(const glm::vec3& position);
  ParticleCase& SetScale(const glm::vec3& scale);
  ParticleCase& SetRotation(const glm::quat& rotation);
  // Stopped at the first check after `seconds` of engine time.
  ParticleCase& SetDuration(float seconds);
  ParticleCase& SetTarget(engine::Transform& followTarget, const glm::vec3& localPosition);

  // Runs `action` on the system and on every system below it.
  template <class Action>
  void ApplyToParticles(Action action) {
    engine::ParticleSystem* system = ParticleSystem();
    if (system == nullptr) return;
    std::vector<engine::ParticleSystem*> systems;
    system->GetGameObject().GetComponentsInChildren(systems, true);
    for (engine::ParticleSystem* each : systems) action(*each);
  }

  void DisableCase();
  void ForceDisable(engine::ParticleSystemStopBehavior stopBehavior = engine::ParticleSystemStopBehavior::StopEmitting);
  bool IsForceDisabledRequired() const;

  SimpleCallback Disabled;

 private:
  float disableTime = -1.0f;
  bool forceDisable = false;
  engine::Weak<engine::ParticleSystem> particleSystem;
  engine::Weak<ParticleBehaviour> specialBehavior;
  bool resetParent = false;
  std::string name;
};

}  // namespace Brakmor
