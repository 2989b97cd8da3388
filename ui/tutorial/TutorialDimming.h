#pragma once
// The look of the tutorial's dimming layer: the screen darkened everywhere
// but a soft round window around the element being taught. Four bands
// cover the screen around the window; the window piece darkens its corners.
// Every piece takes taps, so only what is lifted above the layer answers.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

struct TutorialDimming {
  static constexpr engine::Color SHADE{0.0f, 0.0f, 0.0f, 0.72f};
  // How far the window reaches past the element, canvas units.
  static constexpr float WINDOW_MARGIN = 48.0f;

  engine::Weak<engine::RectTransform> window;
  engine::Weak<engine::RectTransform> top;
  engine::Weak<engine::RectTransform> bottom;
  engine::Weak<engine::RectTransform> left;
  engine::Weak<engine::RectTransform> right;

  // Builds the pieces under `layer`, which fills the canvas.
  static TutorialDimming Build(engine::RectTransform& layer);
  // Opens the window around `element` (canvas units).
  void CutOutAround(const engine::Rect& element) const;
  // The window's rectangle, canvas units.
  engine::Rect Window() const;
};

}  // namespace Brakmor
