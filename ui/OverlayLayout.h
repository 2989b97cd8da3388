#pragma once
// Builds the game's transition overlay in code: a tall strip in the menu's
// sky colours with soft ends, which slides down over the screen while a
// level changes, and a turning ring with "LOADING" on it when asked. It is
// a direct child of the root canvas, drawn over every page.
#include "engine/ui/RectTransform.h"
#include "ui/SwapOverlayPanel.h"

namespace Brakmor {

class OverlayLayout {
 public:
  static constexpr int SORTING_ORDER = 999;  // over the pages, under system messages

  static SwapOverlayPanel& Build(engine::RectTransform& canvasRoot);
};

}  // namespace Brakmor
