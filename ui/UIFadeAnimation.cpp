/*
 * Runs show and hide through one shared fade on a canvas group, with a single tween handle so that
 * a new fade replaces the running one.
 */
#include "ui/UIFadeAnimation.h"

#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/UITweenCases.h"
#include "engine/log/Log.h"

namespace Brakmor {

UIFadeAnimation::UIFadeAnimation(engine::GameObject& object) {
  engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
  fadeCanvasGroup = group ? group : &object.AddComponent<engine::CanvasGroup>();
}

void UIFadeAnimation::Show(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
  Fade(0.0f, 1.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
  Fade(1.0f, 0.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Fade(float from, float to, float duration, float delay, bool immediately,
                           SimpleCallback onCompleted) {
  engine::CanvasGroup* group = fadeCanvasGroup.Get();
  if (group == nullptr) {
    engine::Log::Error(
        "CanvasGroup value cannot be null. Please ensure it is assigned in the Inspector or passed through the "
        "constructor.");
    // The callback runs even here, so a caller waiting for the end is not left hanging.
    onCompleted.Invoke();
    return;
  }
  // Needed for the immediate case too: a fade still running would overwrite the alpha set below.
  TweenExtensions::KillActive(fadeTweenCase);
  if (immediately) {
    group->alpha = to;
    onCompleted.Invoke();
    return;
  }
  // Applied at once, before any delay, so hiding a half-faded panel first jumps to alpha 1.
  group->alpha = from;
  fadeTweenCase = DOFade(*group, to, duration, delay, true)->OnComplete(
      [onCompleted = std::move(onCompleted)]() mutable { onCompleted.Invoke(); });
}

}  // namespace Brakmor
