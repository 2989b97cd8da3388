#pragma once
// Builds the main menu in code, over the level map: the lives and coin
// counters along the top on a strip of shade that takes no taps, the side buttons down the right edge under the
// coins (settings first; the next place is kept for the store), the big
// play button near the bottom, and the add-lives panel over them (closed).
// Nothing else covers the map, so a press anywhere else drags it.
#include "engine/ui/RectTransform.h"
#include "ui/menu/UIMainMenu.h"

namespace Brakmor {

class UIMainMenuLayout {
 public:
  // Side buttons: the first one's y from the top of the safe area, and the
  // step down to each next one.
  static constexpr float SIDE_BUTTON_X = -100.0f;
  static constexpr float SIDE_BUTTON_TOP = -250.0f;
  static constexpr float SIDE_BUTTON_STEP = -180.0f;

  static UIMainMenu& Build(engine::RectTransform& canvasRoot);
};

}  // namespace Brakmor
