/*
 * Samples colour keys and alpha keys separately through one shared routine and joins the two
 * results.
 */
#include "ui/Gradient.h"

#include <algorithm>

namespace Brakmor {
namespace {

template <class Key, class Value, class Lerp>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Value Key::*field, Lerp lerp) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return keys.front().*field;
  // Finds the first key at or after time, which relies on sorted keys: between keys at 0.2 and
  // 0.6, time 0.3 gives t = 0.25.
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
      return lerp(keys[i - 1].*field, keys[i].*field, t);
    }
  }
  return keys.back().*field;
}

}  // namespace

engine::Color Gradient::Evaluate(float time) const {
  const engine::Color color = Sample(colorKeys, time, engine::Color::White(), &ColorKey::color, engine::Color::Lerp);
  const float alpha = Sample(alphaKeys, time, 1.0f, &AlphaKey::alpha,
                             [](float a, float b, float t) { return a + (b - a) * t; });
  // The alpha keys alone decide the alpha; any alpha in a colour key is replaced.
  return color.WithAlpha(alpha);
}

}  // namespace Brakmor
