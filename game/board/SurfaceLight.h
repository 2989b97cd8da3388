#pragma once
// The light every skin is drawn under: soft, from the upper left, and the
// two ways a surface answers it — bevels that catch it or turn from it, and
// colours lightened or darkened towards white and black.
#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace Brakmor::SurfaceLight {

// Towards the light, in a piece's own units.
inline const glm::vec2 DIRECTION = glm::normalize(glm::vec2(-0.45f, 0.9f));

// `amount` > 0 towards white, < 0 towards black (-1..1).
inline engine::Color Lit(engine::Color c, float amount) {
  if (amount > 0.0f) {
    c.r += (1.0f - c.r) * amount;
    c.g += (1.0f - c.g) * amount;
    c.b += (1.0f - c.b) * amount;
  } else {
    const float keep = 1.0f + amount;
    c.r *= keep;
    c.g *= keep;
    c.b *= keep;
  }
  return c;
}

// How a bevel of `width` shades a point `distance` from its edge whose
// outward direction is `out`: full at the edge, nothing at `width`.
inline float Bevel(float distance, glm::vec2 out, float width, float strength) {
  if (!(distance < width)) return 0.0f;
  const float t = 1.0f - distance / width;
  return strength * glm::dot(out, DIRECTION) * t * t;
}

inline engine::Color Mix(engine::Color a, const engine::Color& b, float t) {
  a.r += (b.r - a.r) * t;
  a.g += (b.g - a.g) * t;
  a.b += (b.b - a.b) * t;
  return a;
}

}  // namespace Brakmor::SurfaceLight
