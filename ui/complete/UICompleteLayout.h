#pragma once
// Builds the level-complete page in code: the board dimmed, the coin
// counter at the top, a card with a gold star, the title and the coin
// reward line, the booster reward tiles under it, the multiply offer, and
// two large buttons, next above home.
#include "engine/ui/RectTransform.h"
#include "ui/complete/UIComplete.h"

namespace Brakmor {

class UICompleteLayout {
 public:
  static UIComplete& Build(engine::RectTransform& canvasRoot);
};

}  // namespace Brakmor
