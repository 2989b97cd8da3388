#include "core/particles/ParticlesController.h"

namespace Brakmor {
namespace {
ParticleCase lastCase;
std::string lastName;
int playedCount = 0;
}  // namespace

ParticleCase& ParticlesController::PlayParticle(const std::string& name, float) {
  ++playedCount;
  lastName = name;
  lastCase = ParticleCase();
  return lastCase;
}

int ParticlesController::PlayedCount() { return playedCount; }
const std::string& ParticlesController::LastPlayedName() { return lastName; }
const ParticleCase& ParticlesController::LastCase() { return lastCase; }
void ParticlesController::ResetPlayed() {
  playedCount = 0;
  lastName.clear();
  lastCase = ParticleCase();
}

}  // namespace Brakmor
