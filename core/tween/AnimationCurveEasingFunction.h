#pragma once
// Easing along a curve: progress p in [0, 1] walks the curve once from time 0
// to the time of its last key, whatever span the curve was drawn over.
#include "core/tween/AnimationCurve.h"
#include "core/tween/IEasingFunction.h"

namespace Brakmor {

class AnimationCurveEasingFunction final : public IEasingFunction {
 public:
  explicit AnimationCurveEasingFunction(AnimationCurve curve)
      : easingCurve(std::move(curve)), totalEasingTime(easingCurve.LastKeyTime()) {}

  float Interpolate(float p) const override { return easingCurve.Evaluate(p * totalEasingTime); }

 private:
  AnimationCurve easingCurve;
  float totalEasingTime;
};

}  // namespace Brakmor
