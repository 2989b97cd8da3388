#pragma once
// Sits on the screw's animated object and hands the end notice of the
// booster-removal clip to the screw that owns the object.
#include "engine/objects/Component.h"

namespace Brakmor {

class ScrewBehavior;

class ScrewAnimCallbackHandler : public engine::Cloneable<ScrewAnimCallbackHandler> {
 public:
  ScrewAnimCallbackHandler() = default;
  // A copy finds its own screw on Awake.
  ScrewAnimCallbackHandler(const ScrewAnimCallbackHandler& other) : Cloneable(other) {}

  ScrewBehavior* Behavior() const { return behavior; }
  void OnUnscrewPUAnimEnded();

 protected:
  void Awake() override;

 private:
  ScrewBehavior* behavior = nullptr;
};

}  // namespace Brakmor
