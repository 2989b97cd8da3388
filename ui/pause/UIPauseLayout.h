#pragma once
// Builds the pause page in code: the board dimmed, a card in the middle of
// the screen with the title, continue and quit and a close button at its
// corner, and over it the quit question (inactive until asked).
#include "engine/ui/RectTransform.h"
#include "ui/pause/UIPause.h"

namespace Brakmor {

class UIPauseLayout {
 public:
  static UIPause& Build(engine::RectTransform& canvasRoot);
};

}  // namespace Brakmor
