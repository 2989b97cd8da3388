#pragma once
// One-shot particle effects by name. Nothing is drawn yet: a play is counted
// and its case kept as the last one, so callers can be checked; the particle
// system replaces the body of PlayParticle, not its callers.
#include <string>

#include "core/particles/ParticleCase.h"

namespace Brakmor {

class ParticlesController {
 public:
  // The case of the effect now playing (valid until the next play).
  static ParticleCase& PlayParticle(const std::string& name, float delay);
  static int PlayedCount();
  static const std::string& LastPlayedName();
  static const ParticleCase& LastCase();
  static void ResetPlayed();
};

}  // namespace Brakmor
