/*
 * Turns a scroll position into one of a fixed number of steps, and sizes and places the handle
 * through its anchors.
 */
#include "ui/store/StepScrollbar.h"

#include <algorithm>
#include <cmath>

namespace Brakmor {

void StepScrollbar::SetNumberOfSteps(int steps) {
  numberOfSteps = std::max(1, steps);
  step = std::min(step, numberOfSteps - 1);
  PlaceHandle();
}

void StepScrollbar::SetValue(float normalized) {
  const float value = std::clamp(normalized, 0.0f, 1.0f);
  // With 4 steps, 0.5 gives 1.5, which lround takes away from zero to step 2.
  step = static_cast<int>(std::lround(value * static_cast<float>(numberOfSteps - 1)));
  PlaceHandle();
}

void StepScrollbar::PlaceHandle() {
  engine::RectTransform* rect = handle.Get();
  if (rect == nullptr) return;
  const float size = 1.0f / static_cast<float>(numberOfSteps);
  const float left = size * static_cast<float>(step);
  rect->SetAnchors({left, 0.0f}, {left + size, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Brakmor
