#pragma once
// Fits the registered panels into the screen's safe area (clear of notches,
// rounded corners and the home indicator) by setting their anchors, and
// keeps a strip of BANNER_HEIGHT pixels free at the bottom while a banner
// may show. The record is settings held by UIController; the list of
// panels and what was last applied are static, shared by every page.
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Rect.h"
#include "engine/objects/ObjectId.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class NotchSaveArea {
 public:
  // Screen pixels kept for the banner at the bottom.
  static constexpr float BANNER_HEIGHT = 90.0f;

  std::vector<engine::Weak<engine::RectTransform>> safePanels;
  // Follow the safe area horizontally / vertically (else span the screen).
  bool conformX = true;
  bool conformY = true;

  // Becomes the active record, registers its panels and applies the area.
  void Init();
  // Adds a panel; with an active record it is fitted at once.
  static void RegisterRectTransform(engine::RectTransform& rect);
  // Applies the safe area when it, the screen size or the orientation has
  // changed since the last time, or when forced.
  static void Refresh(bool forceRefresh);
  // Safe area `r` in screen pixels, origin bottom-left.
  void ApplySafeArea(engine::Rect r);

  // Forgets the active record and every registered panel.
  static void Clear();
  static engine::Rect LastSafeArea();
  // The area last given to the panels, the banner's strip left out (screen
  // pixels, origin bottom-left); empty before the first.
  static engine::Rect AppliedArea();
};

}  // namespace Brakmor
