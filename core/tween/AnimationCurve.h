#pragma once
// A designer-drawn curve: keys with a value and in/out slopes, evaluated as a
// cubic Hermite spline between neighbouring keys. Before the first key and
// after the last one the curve holds that key's value. Keys are kept in
// ascending time; an infinite slope makes the segment a step.
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"

namespace Brakmor {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at this key, value per second
  float outTangent = 0.0f;  // slope leaving this key

  static constexpr auto Fields() {
    return std::tuple{engine::Field("time", &Keyframe::time, engine::Limits{-1000, 1000}), engine::Field("value", &Keyframe::value, engine::Limits{-1000, 1000}),
                      engine::Field("inTangent", &Keyframe::inTangent, engine::Limits{-1e6, 1e6}),
                      engine::Field("outTangent", &Keyframe::outTangent, engine::Limits{-1e6, 1e6})};
  }
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (startTime, startValue) to (endTime, endValue).
  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys; }
  // Time of the last key; 0 for an empty curve.
  float LastKeyTime() const { return keys.empty() ? 0.0f : keys.back().time; }

  static constexpr auto Fields() { return std::tuple{engine::Field("keys", &AnimationCurve::keys)}; }

 private:
  std::vector<Keyframe> keys;
};

}  // namespace Brakmor
