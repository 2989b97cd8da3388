#pragma once
// The screen sizes of a nine-sliced picture's borders: the picture's border
// widths times the border scale, shrunk together when the rectangle is too
// small to hold both borders of an axis.
#include <glm/glm.hpp>

#include "engine/math/Rect.h"

namespace engine {

struct SliceBorders {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  // `border` is (left, bottom, right, top) in picture pixels.
  static SliceBorders Fit(const glm::vec4& border, float borderScale, const Rect& screen) {
    SliceBorders b{border.x * borderScale, border.y * borderScale, border.z * borderScale, border.w * borderScale};
    if (b.left + b.right > screen.width) {
      const float k = screen.width / (b.left + b.right);
      b.left *= k;
      b.right *= k;
    }
    if (b.top + b.bottom > screen.height) {
      const float k = screen.height / (b.top + b.bottom);
      b.top *= k;
      b.bottom *= k;
    }
    return b;
  }
};

}  // namespace engine
