/*
 * Drives the alpha of one canvas group with one tween at a time. Init finds or adds the group,
 * Show and Hide pick the target and easing, and Fade replaces the running tween.
 */
#include "ui/FadeOverlayPanel.h"

#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/UITweenCases.h"

namespace Brakmor {

void FadeOverlayPanel::Init() {
  canvas = GetComponent<engine::Canvas>();
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  // Reuses a group already on the object, so that its settings are kept.
  canvasGroup = group ? group : &GetGameObject().AddComponent<engine::CanvasGroup>();
}

// Stops the fade only; the group and its current alpha stay.
void FadeOverlayPanel::Clear() { TweenExtensions::KillActive(tweenCase); }

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
  Fade(1.0f, duration, showEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
  Fade(0.0f, duration, hideEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Fade(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted) {
  TweenExtensions::KillActive(tweenCase);
  engine::CanvasGroup* group = canvasGroup.Get();
  // Before Init, or once the group is destroyed, nothing can fade, but the callback still runs
  // immediately.
  if (group == nullptr) {
    onCompleted.Invoke();
    return;
  }
  tweenCase = DOFade(*group, alpha, duration, 0.0f, true)
                  ->SetEasing(easing)
                  ->OnComplete([onCompleted = std::move(onCompleted)]() mutable { onCompleted.Invoke(); });
}

void FadeOverlayPanel::SetState(bool state) {
  if (engine::Canvas* c = canvas.Get()) c->SetEnabled(state);
}

void FadeOverlayPanel::SetLoadingState(bool state) {
  // The indicator is optional: when unset or destroyed, the call does nothing.
  if (engine::GameObject* loading = loadingObject.Get()) loading->SetActive(state);
}

}  // namespace Brakmor
