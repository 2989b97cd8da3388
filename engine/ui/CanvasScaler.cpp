/*
 * Blends the width and height ratios of screen to reference into one scale.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
  // A side of zero or less has no usable ratio or logarithm, so the scale stays 1.
  if (screenWidth <= 0.0f || screenHeight <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
    return 1.0f;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log(screenWidth / referenceResolution.x);
  const float logHeight = std::log(screenHeight / referenceResolution.y);
  // A 2160 x 1920 screen at match 0.5 gives the square root of 2, about 1.41.
  return std::exp(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
