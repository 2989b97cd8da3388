#pragma once
// Builds the main menu in code: a sky backdrop, the game's title over a
// small board picture, the lives and coin counters along the top, and the
// big play button near the bottom.
#include "engine/ui/RectTransform.h"
#include "ui/menu/UIMainMenu.h"

namespace Brakmor {

class UIMainMenuLayout {
 public:
  static UIMainMenu& Build(engine::RectTransform& canvasRoot);
};

}  // namespace Brakmor
