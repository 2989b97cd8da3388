#pragma once
// Builds the skin store page in code: the tab's backdrop with the preview
// over it, the title, coin counter and close button along the top, and the
// product panel at the bottom with its tabs above it, the sideways
// scrolling tile grid, its stepped scrollbar and the coins-for-a-video
// button. Tabs and tiles are templates the page copies.
#include "engine/ui/RectTransform.h"
#include "ui/store/UISkinStore.h"

namespace Brakmor {

class UISkinStoreLayout {
 public:
  static constexpr const char* PAGE_NAME = "Skin Store";
  static constexpr const char* CLOSE_BUTTON_NAME = "Store Close Button";
  static constexpr const char* COINS_FOR_ADS_BUTTON_NAME = "Store Coins For Video Button";

  static UISkinStore& Build(engine::RectTransform& canvasRoot);
};

}  // namespace Brakmor
