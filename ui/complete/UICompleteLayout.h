#pragma once
// Builds the level-complete page in code: the board dimmed, a card with a
// gold star and the title, and two large buttons, next above home.
#include "engine/ui/RectTransform.h"
#include "ui/complete/UIComplete.h"

namespace Brakmor {

class UICompleteLayout {
 public:
  static UIComplete& Build(engine::RectTransform& canvasRoot);
};

}  // namespace Brakmor
