#pragma once
// One-shot particle effects by name. Effects are registered under the
// string hash of their name: the controller's own list at Init, then any
// that other parts register (the boosters' effects). Playing one takes a
// free copy from its pool and starts it now or after a delay (scaled time);
// the returned case places, turns, parents or time-limits it. Every seventh
// frame a clean-up walks the playing copies backwards, stops the forced and
// timed-out ones and gives back those with no piece left.
//
// Only one controller lives at a time (the game scene's); its state is
// static and goes with it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/particles/Particle.h"
#include "core/particles/ParticleCase.h"
#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

class ParticlesController final : public engine::Component {
 public:
  static constexpr int CHECK_FRAMES = 7;

  // The controller's own effects (editor data): a name and a template each;
  // the controller keeps the templates alive.
  void AddParticle(std::string name, std::unique_ptr<engine::Prefab> particleTemplate);

  void Init();

  // The key (the name's hash), or -1 when refused (logged).
  static int RegisterParticle(std::unique_ptr<Particle> particle);
  static int RegisterParticle(const std::string& name, engine::GameObject* particleTemplate);

  // The playing case, or nullptr (logged). A case stays valid until the
  // clean-up gives its copy back.
  static ParticleCase* PlayParticle(std::string_view name, float delay = 0.0f);
  static ParticleCase* PlayParticle(std::int32_t hash, float delay = 0.0f);
  static ParticleCase* PlayParticle(Particle* particle, float delay = 0.0f);
  static ParticleCase* PlayParticle(Particle& particle, float delay = 0.0f) { return PlayParticle(&particle, delay); }
  static ParticleCase* PlayParticle(engine::ParticleSystem* system, float delay = 0.0f);
  static ParticleCase* ActivateParticle(Particle& particle, float delay);
  static ParticleCase* ActivateParticle(engine::ParticleSystem& system, float delay, bool resetParent);

  // The copies playing now (delayed ones once they start), oldest first.
  static std::vector<const ParticleCase*> ActiveParticles();
  static int DelayedCount();
  static bool IsRegistered(std::string_view name);

  // One pass of the clean-up routine.
  static void CheckActiveParticles();

 protected:
  void OnDestroy() override;

 private:
  engine::Routine CheckForActiveParticles();

  std::vector<std::pair<std::string, std::unique_ptr<engine::Prefab>>> particles;
};

}  // namespace Brakmor
