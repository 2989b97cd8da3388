/*
 * Slides one side button between two x positions, the laid-out one and one off screen, both set by
 * Init. Init must run before the first Hide, or the off-screen x would be recorded as the resting
 * place.
 */
#include "ui/menu/UIMainMenuButton.h"

#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/RectTransformTweenCases.h"

namespace Brakmor {

void UIMainMenuButton::Init(float offScreenX) {
  rectXPosBehindOfTheScreen = offScreenX;
  engine::RectTransform* r = rect.Get();
  if (r == nullptr) return;
  savedRectPosX = r->AnchoredPosition().x;
  // A button at the left edge leaves by the left edge.
  if (r->AnchorMin().x < 0.5f) rectXPosBehindOfTheScreen = -offScreenX;
}

void UIMainMenuButton::Show(bool immediately) { MoveTo(savedRectPosX, showStoreAdButtonsCurve, immediately); }
void UIMainMenuButton::Hide(bool immediately) { MoveTo(rectXPosBehindOfTheScreen, hideStoreAdButtonsCurve, immediately); }

void UIMainMenuButton::MoveTo(float x, Ease::Type easing, bool immediately) {
  engine::RectTransform* r = rect.Get();
  if (r == nullptr) return;
  // Stopped for an immediate move too: a tween still running would pull the button away from
  // `target` again.
  TweenExtensions::KillActive(showHideCase);
  const glm::vec2 target{x, r->AnchoredPosition().y};
  if (immediately) {
    r->SetAnchoredPosition(target);
    return;
  }
  showHideCase = DOAnchoredPosition(*r, target, showHideDuration)->SetEasing(easing);
}

}  // namespace Brakmor
