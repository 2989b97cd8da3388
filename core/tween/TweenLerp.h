#pragma once
// start + (result - start) * t for every value type a case animates; t is
// eased progress and is not clamped, so overshooting easings overshoot.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Color.h"

namespace Brakmor {

template <class Value>
Value TweenLerp(const Value& start, const Value& result, float t) {
  return start + (result - start) * t;
}

inline engine::Color TweenLerp(const engine::Color& start, const engine::Color& result, float t) {
  return {start.r + (result.r - start.r) * t, start.g + (result.g - start.g) * t,
          start.b + (result.b - start.b) * t, start.a + (result.a - start.a) * t};
}

inline glm::quat TweenLerp(const glm::quat& start, const glm::quat& result, float t) {
  return glm::slerp(start, result, t);
}

}  // namespace Brakmor
