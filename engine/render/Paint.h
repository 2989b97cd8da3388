#pragma once
// A fill that varies across a sprite: grain, brushing, a pattern, a light
// falling from one side. The baker asks it for the colour of each covered
// pixel from where that pixel's centre lies in the sprite's own units, so
// the paint turns and grows with the sprite. A sprite without a paint is
// filled in its one colour.
//
// Paints are only read while a picture is baked, never per frame; they are
// shared (one per plank template, say) and must not change once in use.
#include <glm/vec2.hpp>

#include "engine/math/Color.h"

namespace engine {

class Paint {
 public:
  virtual ~Paint() = default;
  // Colours `count` pixels of one row: pixel k lies at `from + k * step`
  // in the sprite's units; `base` is the sprite's colour (alpha included).
  virtual void ShadeRow(glm::vec2 from, glm::vec2 step, int count, const Color& base, Color* out) const = 0;
};

}  // namespace engine
