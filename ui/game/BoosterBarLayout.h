#pragma once
// Builds the game page's booster bar in code: a row of square booster
// buttons along the bottom of the safe area, where a thumb rests, the
// floating message above it, and the purchase and unlock popups over the
// whole page. One button is built as the template the bar copies per booster.
#include "engine/ui/RectTransform.h"
#include "game/powerups/PUUIController.h"

namespace Brakmor {

class BoosterBarLayout {
 public:
  static constexpr float BUTTON_SIZE = 190.0f;
  static constexpr float BUTTON_SPACING = 44.0f;
  // From the bottom of the safe area to the buttons' lower edge.
  static constexpr float BOTTOM_MARGIN = 36.0f;
  // The bar's height, so the board can be kept clear of it.
  static constexpr float BAR_HEIGHT = BUTTON_SIZE + 2.0f * BOTTOM_MARGIN;

  // `safe` is the page's notch-safe area, `page` the whole page (the popups
  // dim all of it). The purchase popup shows the balance over the page's own
  // coin counter, placed at `coinCounterPosition` from the safe area's top left.
  static PUUIController& Build(engine::RectTransform& safe, engine::RectTransform& page,
                               glm::vec2 coinCounterPosition);
};

}  // namespace Brakmor
