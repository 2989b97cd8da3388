#pragma once
// Builds the game-over page in code: the board dimmed red, the title card
// with the revive's extra time, a large pulsing revive button and, under
// it, replay and menu side by side; the lives counter at the top and the
// add-lives panel over everything.
#include "engine/ui/RectTransform.h"
#include "ui/gameover/UIGameOver.h"

namespace Brakmor {

class UIGameOverLayout {
 public:
  static UIGameOver& Build(engine::RectTransform& canvasRoot);
};

}  // namespace Brakmor
