#pragma once
// A named easing curve from the start-up settings, found by the hash of its
// name (Ease::GetCustomEasingFunction). Like the curve easing, p in [0, 1]
// walks the curve from time 0 to its last key; Init recomputes that span
// after the record was read.
#include <string>
#include <tuple>

#include "core/tween/AnimationCurve.h"
#include "core/tween/IEasingFunction.h"
#include "engine/json/Fields.h"

namespace Brakmor {

class CustomEasingFunction final : public IEasingFunction {
 public:
  CustomEasingFunction() = default;
  CustomEasingFunction(std::string name, AnimationCurve curve)
      : name(std::move(name)), easingCurve(std::move(curve)) {
    Init();
  }

  void Init() { totalEasingTime = easingCurve.LastKeyTime(); }
  float Interpolate(float p) const override { return easingCurve.Evaluate(p * totalEasingTime); }
  const std::string& Name() const { return name; }

  static constexpr auto Fields() {
    return std::tuple{engine::Field("name", &CustomEasingFunction::name),
                      engine::Field("easingCurve", &CustomEasingFunction::easingCurve)};
  }

 private:
  std::string name;
  AnimationCurve easingCurve;
  float totalEasingTime = 0.0f;
};

}  // namespace Brakmor
