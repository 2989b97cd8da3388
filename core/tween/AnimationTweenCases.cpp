/*
 * Starts tween cases on an animator. The wait polls a condition against the state name noted at
 * the call, while the layer blend interpolates from the weight found at the call to the requested
 * one. Layers are checked before a case is made, so a refused request yields a null handle that
 * callers must expect.
 */
#include "core/tween/AnimationTweenCases.h"

#include <string>

#include "core/tween/TweenCaseFunction.h"
#include "core/tween/TweenLerp.h"
#include "core/tween/WaitForEndCase.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

using engine::Animator;

class LayerWeight final : public TweenCaseFunction<Animator, float> {
 public:
  LayerWeight(Animator& target, int layerIndex, float weight)
      : TweenCaseFunction(target, weight), layerIndex(layerIndex) {
    // Read while the case is built, so a weight changed during the delay is not picked up as the
    // start.
    startValue = target.GetLayerWeight(layerIndex);
  }

  void Invoke(float) override {
    if (Animator* target = tweenObject.Get()) {
      target->SetLayerWeight(layerIndex, TweenLerp(startValue, resultValue, Interpolate(state)));
    }
  }
  void DefaultComplete() override {
    // Writes the exact target weight, free of rounding or of an easing that does not end at 1.
    if (Animator* target = tweenObject.Get()) target->SetLayerWeight(layerIndex, resultValue);
  }

 private:
  int layerIndex;
};

// Valid indices run from 0 to LayerCount() - 1; an animator without a controller has no layers.
bool HasLayer(const Animator& animator, int layerIndex) {
  const engine::AnimatorController* controller = animator.Controller();
  return controller != nullptr && layerIndex >= 0 && layerIndex < controller->LayerCount();
}

}  // namespace

TweenCaseRef WaitForEnd(Animator& animation, float delay, bool unscaledTime, UpdateMethod tweenType) {
  // Copied into a string of its own because the condition below outlives this call.
  const std::string state(animation.CurrentStateName());
  return StartWaitForEnd<Animator>(
      animation,
      [state](Animator& animator) {
        // Leaving the noted state counts as the end, so a transition cannot leave the wait
        // hanging.
        if (state.empty() || !animator.IsInState(state)) return true;
        const engine::AnimatorController& controller = *animator.Controller();
        const bool loops = controller.States()[static_cast<size_t>(controller.FindState(state))].clip->Loop();
        // A normalized time of 1 is one full pass of the clip; loops pass it repeatedly and so are
        // excluded.
        return !loops && animator.NormalizedTime() >= 1.0f;
      },
      delay, unscaledTime, tweenType);
}

TweenCaseRef DOLayerWeight(Animator& target, int layerIndex, float weight, float time, float delay, bool unscaledTime,
                           UpdateMethod tweenType) {
  if (!HasLayer(target, layerIndex)) {
    engine::Log::Warning(engine::Format("[Tween]: The animator has no layer {0}.", layerIndex));
    return nullptr;
  }
  return StartTargetCase(std::make_shared<LayerWeight>(target, layerIndex, weight), time, delay, unscaledTime,
                         tweenType);
}

TweenCaseRef DOLayerWeight(Animator& target, std::string_view layerName, float weight, float time, float delay,
                           bool unscaledTime, UpdateMethod tweenType) {
  // A negative index means an unknown name; it is caught here so that the warning can show the
  // name instead of the index.
  const int layerIndex = target.GetLayerIndex(layerName);
  if (layerIndex < 0) {
    engine::Log::Warning(engine::Format("[Tween]: The animator has no layer {0}.", layerName));
    return nullptr;
  }
  return DOLayerWeight(target, layerIndex, weight, time, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
