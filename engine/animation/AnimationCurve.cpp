/*
 * Prepares keys once so that sampling is a binary search plus one formula. The constructor sorts
 * the keys, merges equal times and computes the slopes; Evaluate relies on strictly increasing
 * times, since it divides by the gap between neighbours.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> sourceKeys, Interpolation mode)
    : interpolation(mode) {
  // The sort must be stable: the loop below lets the later of two equal-time keys win, which needs
  // their given order.
  std::stable_sort(sourceKeys.begin(), sourceKeys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  for (const Keyframe& key : sourceKeys) {
    if (!keys.empty() && keys.back().time == key.time) {
      keys.back() = key;
    } else {
      keys.push_back(key);
    }
  }
  slopes.assign(keys.size(), 0.0f);
  // Writing i + 1 < size avoids unsigned wrap-around on an empty curve. For keys (0, 0), (1, 2),
  // (3, 3) the middle slope is (3 - 0) / (3 - 0) = 1.
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    const float before = keys[i].value - keys[i - 1].value;
    const float after = keys[i + 1].value - keys[i].value;
    if (before * after <= 0.0f) continue;  // a peak, a valley or a plateau edge
    slopes[i] = (keys[i + 1].value - keys[i - 1].value) / (keys[i + 1].time - keys[i - 1].time);
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (!(time > keys.front().time)) return keys.front().value;  // also for NaN
  if (time >= keys.back().time) return keys.back().value;
  // The first key after `time`; it exists and is not the first key.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  const size_t i = static_cast<size_t>(next - keys.begin()) - 1;
  const Keyframe& a = keys[i];
  const Keyframe& b = keys[i + 1];
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  // Keys (0, 0) and (2, 10) at time 0.5 give s = 0.25: 2.5 when linear, 1.5625 when smooth with
  // both slopes 0.
  if (interpolation == Interpolation::Linear) return a.value + (b.value - a.value) * s;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are per second while s runs from 0 to 1, so span converts them.
  return a.value + (b.value - a.value) * (3.0f * s2 - 2.0f * s3) +
         span * ((s3 - 2.0f * s2 + s) * slopes[i] + (s3 - s2) * slopes[i + 1]);
}

}  // namespace engine
