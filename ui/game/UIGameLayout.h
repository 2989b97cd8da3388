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
  // The label lives outside the pages, since the menu shows it too: build it
  // on the root canvas after the menu and game pages and before the pages
  // that cover them (level complete, game over).
  static UILevelNumberText& BuildLevelLabel(engine::RectTransform& canvasRoot);
  static UIGame& Build(engine::RectTransform& canvasRoot, UILevelNumberText& levelLabel);
};

}  // namespace Brakmor
