#pragma once
// Builds the main menu in code, over the level map, in the game page's top
// bar: settings and store buttons at the ends of its first row with the
// shared level label between them, the lives and coin counters in its
// second; the bar is solid, so map buttons scrolling under it are hidden
// and out of reach. The big play button stands on a solid strip along the
// bottom; the add-lives panel lies over them (closed). A press anywhere else
// drags the map.
#include "engine/ui/RectTransform.h"
#include "ui/menu/UIMainMenu.h"

namespace Brakmor {

class UIMainMenuLayout {
 public:
  // How far the solid bars reach into the safe area from its top and bottom.
  static constexpr float TOP_BAR_HEIGHT = 330.0f;
  static constexpr float BOTTOM_BAR_HEIGHT = 230.0f;

  static UIMainMenu& Build(engine::RectTransform& canvasRoot);
};

}  // namespace Brakmor
