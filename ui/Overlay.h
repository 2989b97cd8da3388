#pragma once
// The one transition overlay of the game scene. The game covers the screen
// (0.3 s), swaps the level or returns to the menu in the completion, then
// uncovers it. The panel is the first direct child of the root canvas that
// carries one; without any, a black fading panel is made on top of every
// page ("[TEMP OVERLAY]", sorting order 999).
#include "core/common/SimpleCallback.h"
#include "ui/IOverlayPanel.h"

namespace Brakmor {

class UIController;

class Overlay {
 public:
  static constexpr int TEMP_OVERLAY_SORTING_ORDER = 999;

  static void Init(UIController& controller);
  static void Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation = false);
  static void Hide(float duration, SimpleCallback onCompleted);
  // Clears the panel and forgets it (when the page system goes away).
  static void Clear();

  // The active panel, or nullptr.
  static IOverlayPanel* Panel();
};

}  // namespace Brakmor
