#pragma once
// Waits for a particle effect to end: the case completes on the first step
// on which the effect is no longer alive, and is valid while the effect
// exists. Any effect component that answers IsAlive() will do.
#include <concepts>

#include "core/tween/UpdateMethod.h"
#include "core/tween/WaitForEndCase.h"

namespace Brakmor {

template <class Particles>
  requires requires(const Particles& effect) {
    { effect.IsAlive() } -> std::convertible_to<bool>;
  }
TweenCaseRef WaitForEnd(Particles& particles, float delay = 0.0f, bool unscaledTime = false,
                        UpdateMethod tweenType = UpdateMethod::Update) {
  return StartWaitForEnd<Particles>(
      particles, [](Particles& effect) { return !effect.IsAlive(); }, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
