/*
 * Keeps the registered effects, the playing cases and the pending delayed starts in one static
 * State that the static methods share. PlayParticle resolves a name, a hash, a Particle or a bare
 * system down to an engine::ParticleSystem, and the last ActivateParticle wraps it in a
 * ParticleCase. That case goes straight into activeParticles, or waits inside a tween call that
 * moves it there. CheckActiveParticles later drops finished cases, and OnDestroy empties
 * everything.
 */
#include "core/particles/ParticlesController.h"

#include <algorithm>
#include <map>

#include "core/common/NameHash.h"
#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

// Owns the registered particles and shares the cases; callers of PlayParticle only get raw
// pointers into it.
struct State {
  std::map<std::int32_t, std::unique_ptr<Particle>> registerParticles;
  std::vector<std::shared_ptr<ParticleCase>> activeParticles;
  std::vector<TweenCaseRef> delayedParticles;
  ParticlesController* controller = nullptr;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

// Has an effect only before Init, which walks this list once. The prefab must stay here because
// the registered Particle is given a bare pointer to its root.
void ParticlesController::AddParticle(std::string name, std::unique_ptr<engine::Prefab> particleTemplate) {
  particles.emplace_back(std::move(name), std::move(particleTemplate));
}

void ParticlesController::Init() {
  // Marks this controller as the owner of the shared state, which OnDestroy checks before it
  // clears anything.
  S().controller = this;
  for (auto& [name, prefab] : particles) RegisterParticle(name, prefab ? &prefab->Root() : nullptr);
  StartRoutine(CheckForActiveParticles());
}

// Takes ownership in every case: a refused particle is destroyed on return. Names are compared by
// hash, so a different name with an equal hash is refused as a duplicate too.
int ParticlesController::RegisterParticle(std::unique_ptr<Particle> particle) {
  if (particle->ParticleName().empty()) {
    engine::Log::Error("[Particle Controller]: Particle can't be initialized with empty name!");
    return -1;
  }
  if (particle->Template() == nullptr) {
    engine::Log::Error(
        engine::Format("[Particle Controller]: Particle {0} has no linked template!", particle->ParticleName()));
    return -1;
  }
  const std::int32_t key = NameHash(particle->ParticleName());
  if (S().registerParticles.contains(key)) {
    engine::Log::Error("[Particle Controller]: Particle with name " + particle->ParticleName() + " already register!");
    return -1;
  }
  // Runs only after all checks have passed, so a refused particle is never initialised.
  particle->Init();
  S().registerParticles.emplace(key, std::move(particle));
  return key;
}

int ParticlesController::RegisterParticle(const std::string& name, engine::GameObject* particleTemplate) {
  return RegisterParticle(std::make_unique<Particle>(name, particleTemplate));
}

ParticleCase* ParticlesController::PlayParticle(std::string_view name, float delay) {
  const auto found = S().registerParticles.find(NameHash(name));
  if (found == S().registerParticles.end()) {
    engine::Log::Error("[Particles System]: Particle with type " + std::string(name) + " is missing!");
    return nullptr;
  }
  return ActivateParticle(*found->second, delay);
}

ParticleCase* ParticlesController::PlayParticle(std::int32_t hash, float delay) {
  const auto found = S().registerParticles.find(hash);
  if (found == S().registerParticles.end()) {
    engine::Log::Error(engine::Format("[Particles System]: Particle with hash {0} is missing!", hash));
    return nullptr;
  }
  return ActivateParticle(*found->second, delay);
}

// Does not consult the registry; the particle only needs a pool that can give a copy.
ParticleCase* ParticlesController::PlayParticle(Particle* particle, float delay) {
  if (particle == nullptr) {
    engine::Log::Error("PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance.");
    return nullptr;
  }
  return ActivateParticle(*particle, delay);
}

ParticleCase* ParticlesController::PlayParticle(engine::ParticleSystem* system, float delay) {
  if (system == nullptr) {
    engine::Log::Error("PlayParticle error: 'particleSystem' cannot be null. Please provide a valid particle system.");
    return nullptr;
  }
  // resetParent is false because this system was handed in by the caller and did not come from a
  // pool here.
  return ActivateParticle(*system, delay, false);
}

ParticleCase* ParticlesController::ActivateParticle(Particle& particle, float delay) {
  // A missing pool, a pool with no copy to give and a copy without the component all end in the
  // one null check below.
  Pool* pool = particle.ParticlePool();
  engine::GameObject* copy = pool ? pool->GetPooledObject() : nullptr;
  engine::ParticleSystem* system = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
  if (system == nullptr) {
    engine::Log::Error("[Particles System]: Particle " + particle.ParticleName() + " has no copy to play!");
    return nullptr;
  }
  ParticleCase* playing = ActivateParticle(*system, delay, true);
  playing->SetName(particle.ParticleName());
  return playing;
}

// The returned pointer is not owning. The case is kept alive by activeParticles or, while it
// waits, by the delayed call's capture.
ParticleCase* ParticlesController::ActivateParticle(engine::ParticleSystem& system, float delay, bool resetParent) {
  // Done before any delay, so a waiting copy already counts as in use and its pool won't hand it
  // out again.
  system.GetGameObject().SetActive(true);
  auto playing = std::make_shared<ParticleCase>(&system, delay > 0.0f, resetParent);
  // Zero and negative delays both count as "now".
  if (delay > 0.0f) {
    // The call finds its own entry by address; it holds no reference to it.
    auto self = std::make_shared<const TweenCase*>(nullptr);
    // The entry's address is known only once DelayedCall returns, so the lambda shares a cell that
    // is filled in afterwards and read when the call fires.
    TweenCaseRef call = Tween::DelayedCall(delay, [playing, self] {
      if (engine::ParticleSystem* delayed = playing->ParticleSystem()) {
        engine::ParticleSystem::PlayAll(delayed->GetGameObject());
      }
      State& s = S();
      // Added even if the system has gone in the meantime; the next clean-up pass then disables
      // and drops the case.
      s.activeParticles.push_back(playing);
      std::erase_if(s.delayedParticles, [&](const TweenCaseRef& entry) { return entry.get() == *self; });
    });
    *self = call.get();
    S().delayedParticles.push_back(std::move(call));
  } else {
    S().activeParticles.push_back(playing);
  }
  return playing.get();
}

std::vector<const ParticleCase*> ParticlesController::ActiveParticles() {
  std::vector<const ParticleCase*> out;
  for (const auto& playing : S().activeParticles) out.push_back(playing.get());
  return out;
}

int ParticlesController::DelayedCount() { return static_cast<int>(S().delayedParticles.size()); }

bool ParticlesController::IsRegistered(std::string_view name) { return S().registerParticles.contains(NameHash(name)); }

// Going backwards keeps the remaining indices right after an erase: with three cases it visits 2,
// 1, 0, and erasing 1 shifts only the entry already seen.
void ParticlesController::CheckActiveParticles() {
  auto& active = S().activeParticles;
  for (size_t i = active.size(); i-- > 0;) {
    // A copy of the shared pointer, so the case outlives its erase from the list.
    std::shared_ptr<ParticleCase> playing = active[i];
    if (!playing) {
      active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    engine::ParticleSystem* system = playing->ParticleSystem();
    if (system != nullptr && playing->IsForceDisabledRequired()) {
      // Stopping the emission doesn't end the case; it stays listed until no piece is alive, which
      // may take further passes.
      engine::ParticleSystem::StopAll(system->GetGameObject(), engine::ParticleSystemStopBehavior::StopEmitting);
    }
    // The null test comes first because the alive check needs the system's object.
    if (system == nullptr || !engine::ParticleSystem::IsAliveAll(system->GetGameObject())) {
      playing->DisableCase();
      active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

engine::Routine ParticlesController::CheckForActiveParticles() {
  while (true) {
    // Waits before the first pass as well, so a finished copy can stay in use for up to seven
    // frames.
    for (int i = 0; i < CHECK_FRAMES; ++i) co_await engine::NextFrame{};
    CheckActiveParticles();
  }
}

void ParticlesController::OnDestroy() {
  State& s = S();
  // A controller that never ran Init, or that another one has replaced, must leave the shared
  // state alone.
  if (s.controller != this) return;
  // Pending calls go first, so that none fires later and adds a case to the emptied list. Cases
  // are disabled next, while the particles they came from still exist.
  for (const TweenCaseRef& delayed : s.delayedParticles) {
    if (delayed) delayed->Kill();
  }
  s.delayedParticles.clear();
  for (const auto& playing : s.activeParticles) playing->DisableCase();
  s.activeParticles.clear();
  for (auto& [key, particle] : s.registerParticles) particle->Destroy();
  s.registerParticles.clear();
  s.controller = nullptr;
}

}  // namespace Brakmor
