#pragma once
// A component an effect's template may carry to hear when a copy starts
// playing and when it is given back.
#include "engine/objects/Component.h"

namespace Brakmor {

class ParticleBehaviour : public engine::Component {
 public:
  virtual void OnParticleActivated() = 0;
  virtual void OnParticleDisabled() = 0;
};

}  // namespace Brakmor
