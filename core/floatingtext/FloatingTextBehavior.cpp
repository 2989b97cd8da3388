/*
 * Runs two tweens side by side, one for scale and one for position; the end of the move finishes
 * the text. Deactivating the object kills both tweens through OnDisable, so a scaleTime longer
 * than `time` is cut short.
 */
#include "core/floatingtext/FloatingTextBehavior.h"

#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

// Taken before Activate sets the scale to zero, or there would be no size to grow back to.
void FloatingTextBehavior::Awake() { defaultScale = GetTransform().LocalScale(); }

void FloatingTextBehavior::Activate(const std::string& text, engine::Color color) {
  FloatingTextBaseBehavior::Activate(text, color);
  TweenExtensions::KillActive(scaleTween);
  TweenExtensions::KillActive(moveTween);
  engine::Weak<FloatingTextBehavior> self = this;
  GetTransform().SetLocalScale(glm::vec3(0.0f));
  scaleTween = Tween::DoFloat(0.0f, 1.0f, scaleTime, [self](float t) {
    if (FloatingTextBehavior* text = self.Get()) {
      text->GetTransform().SetLocalScale(text->defaultScale * text->scaleAnimationCurve.Evaluate(t));
    }
  });
  // The text must already be in place when Activate runs. Each step is computed from this fixed
  // point: from y 2 with offset 1, an eased value of 0.5 gives y 2.5.
  const glm::vec3 from = GetTransform().Position();
  moveTween = Tween::DoFloat(0.0f, 1.0f, time, [self, from](float t) {
    if (FloatingTextBehavior* text = self.Get()) text->GetTransform().SetPosition(from + text->offset * t);
  });
  if (moveTween) {
    moveTween->SetEasing(easing);
    moveTween->OnComplete([self] {
      if (FloatingTextBehavior* text = self.Get()) {
        text->OnAnimationCompleted.Invoke();
        text->GetGameObject().SetActive(false);
      }
    });
  }
}

void FloatingTextBehavior::OnDisable() {
  TweenExtensions::KillActive(scaleTween);
  TweenExtensions::KillActive(moveTween);
}

}  // namespace Brakmor
