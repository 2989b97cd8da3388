#pragma once
// One registered effect: its name (whose string hash is its key), the
// template its copies are made of, and the pool ("Particle_" + name) that
// holds the copies.
#include <memory>
#include <string>

#include "core/pool/Pool.h"
#include "engine/objects/ObjectId.h"

namespace engine {
class GameObject;
}

namespace Brakmor {

class ParticleCase;

class Particle {
 public:
  Particle(std::string name, engine::GameObject* particleTemplate);

  const std::string& ParticleName() const { return particleName; }
  engine::GameObject* Template() const { return particleTemplate; }
  bool SpecialBehaviour() const { return specialBehaviour; }
  Pool* ParticlePool() const { return particlePool.get(); }
  bool IsInitialized() const { return isInitialized; }

  void Init();
  void Destroy();
  // ParticlesController::PlayParticle(*this, delay).
  ParticleCase* Play(float delay = 0.0f);

 private:
  // Logs what is missing; false when the particle cannot be used.
  bool Check() const;

  std::string particleName;
  engine::GameObject* particleTemplate;
  bool specialBehaviour = false;
  std::unique_ptr<Pool> particlePool;
  bool isInitialized = false;
};

}  // namespace Brakmor
