#pragma once
// Builds the game page and the shared level label in code, for a portrait
// phone (1080 units wide): the exit button at the top left, the level label
// at the top centre with the stage markers under it, the countdown at the
// top right, the no-more-moves hint above the bottom edge, and the
// stage-complete overlay covering the board under the top bar.
#include "engine/ui/RectTransform.h"
#include "ui/game/UIGame.h"
#include "ui/game/UILevelNumberText.h"

namespace Brakmor {

class UIGameLayout {
 public:
  // The top bar's two rows inside the safe area, which the main menu shares:
  // row one holds a square button at each end and the level label between
  // them, row two the counters. Distances from the safe area's top and sides.
  static constexpr float EDGE = 36.0f;
  static constexpr float ROW_ONE_TOP = 30.0f;
  static constexpr float TOP_BUTTON_SIZE = 140.0f;
  static constexpr float ROW_TWO_TOP = 195.0f;

  // The label lives outside the pages, since the menu shows it too: build it
  // on the root canvas after the menu and game pages and before the pages
  // that cover them (level complete, game over).
  static UILevelNumberText& BuildLevelLabel(engine::RectTransform& canvasRoot);
  static UIGame& Build(engine::RectTransform& canvasRoot, UILevelNumberText& levelLabel);
};

}  // namespace Brakmor
