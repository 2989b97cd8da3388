#pragma once
// One animated float over time: keys (time in seconds, value) joined either
// by straight lines or by a smooth cubic Hermite curve with automatic
// tangents. Before the first key the curve holds the first value, after the
// last key the last value.
#include <vector>

namespace engine {

enum class Interpolation { Linear, Smooth };

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; keys sharing a time keep the later one.
  AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys; }

 private:
  std::vector<Keyframe> keys;
  // Slope (value per second) at each key, used by Smooth only. The end keys
  // and local extremes get slope 0, so a smooth curve eases in and out of
  // them and never overshoots a key that is a peak or a plateau.
  std::vector<float> slopes;
  Interpolation interpolation = Interpolation::Linear;
};

}  // namespace engine
