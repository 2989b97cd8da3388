/*
 * Turns the engine's current screen size and density into an aspect ratio, a canvas scaler setting
 * and a diagonal in inches, reading the screen afresh on each call.
 */
#include "ui/UIUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace Brakmor {

float UIUtils::ScreenAspect() {
  // A height of 0 is raised to 1 to avoid dividing by zero.
  return static_cast<float>(engine::Screen::Width()) / static_cast<float>(std::max(1, engine::Screen::Height()));
}

void UIUtils::MatchSize(engine::CanvasScaler& scaler) {
  scaler.matchWidthOrHeight = IsWideScreen(ScreenAspect()) ? 1.0f : 0.0f;
}

float UIUtils::GetDeviceDiagonalSizeInInches() {
  const float dpi = engine::Screen::Dpi();
  // A result of 0 means the size is unknown.
  if (dpi <= 0.0f) return 0.0f;
  const float width = static_cast<float>(engine::Screen::Width()) / dpi;
  const float height = static_cast<float>(engine::Screen::Height()) / dpi;
  return std::sqrt(width * width + height * height);
}

}  // namespace Brakmor
