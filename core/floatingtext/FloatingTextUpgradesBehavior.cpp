/*
 * Drives a rising text with separate scale, move and fade tweens, where the end of the move
 * deactivates the object. The target is held weakly and lasts for one use, since OnDisable drops
 * it. Each move step asks Origin for its base point, so a followed object can shift the whole rise
 * while it runs.
 */
#include "core/floatingtext/FloatingTextUpgradesBehavior.h"

#include <algorithm>

#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/UITweenCases.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

void FloatingTextUpgradesBehavior::Awake() { defaultScale = GetTransform().LocalScale(); }

void FloatingTextUpgradesBehavior::OnCloned(const engine::CloneMap& map) {
  FloatingTextBaseBehavior::OnCloned(map);
  // These references would otherwise still name the template's parts, and fading a copy would fade
  // the template's group.
  container = map.Map(container.Get());
  canvasGroup = map.MapAs(canvasGroup.Get());
  icon = map.MapAs(icon.Get());
}

void FloatingTextUpgradesBehavior::SetTarget(engine::Transform& followed, glm::vec3 offsetFromTarget) {
  target = &followed.GetGameObject();
  targetOffset = offsetFromTarget;
}

glm::vec3 FloatingTextUpgradesBehavior::Origin() const {
  const engine::GameObject* followed = target.Get();
  // Without fixToTarget, or once the target is destroyed, the rise is measured from the point
  // recorded by Activate.
  return followed != nullptr && fixToTarget ? followed->GetTransform().Position() + targetOffset : start;
}

void FloatingTextUpgradesBehavior::Activate(const std::string& text, engine::Color color) {
  FloatingTextBaseBehavior::Activate(text, color);
  Kill();
  engine::Transform& t = GetTransform();
  if (const engine::GameObject* followed = target.Get()) t.SetPosition(followed->GetTransform().Position() + targetOffset);
  start = t.Position();
  t.SetLocalScale(glm::vec3(0.0f));
  // The previous use of a pooled copy ended with its fade at 0.
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.0f;

  engine::Weak<FloatingTextUpgradesBehavior> self = this;
  scaleTween = Tween::DoFloat(0.0f, 1.0f, scaleTime, [self](float s) {
    if (FloatingTextUpgradesBehavior* text = self.Get()) {
      text->GetTransform().SetLocalScale(text->defaultScale * text->scaleAnimationCurve.Evaluate(s));
    }
  });
  moveTween = Tween::DoFloat(0.0f, 1.0f, time, [self](float s) {
    if (FloatingTextUpgradesBehavior* text = self.Get()) text->GetTransform().SetPosition(text->Origin() + text->offset * s);
  });
  if (moveTween != nullptr) {
    moveTween->SetEasing(easing)->OnComplete([self] {
      if (FloatingTextUpgradesBehavior* text = self.Get()) text->GetGameObject().SetActive(false);
    });
  }
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    // Limits the fade to the length of the rise so that both end together: time 1 and fadeTime 0.3
    // wait 0.7, while fadeTime 2 fades over the full second with no wait. `time` must not be
    // negative, as std::clamp needs ordered bounds.
    const float fade = std::clamp(fadeTime, 0.0f, time);
    fadeTween = DOFade(*group, 0.0f, fade, time - fade)->SetEasing(fadeEasing);
  }
}

void FloatingTextUpgradesBehavior::OnDisable() {
  Kill();
  // Keeps the next use of this copy from starting at the old target.
  target.Reset();
}

void FloatingTextUpgradesBehavior::Kill() {
  TweenExtensions::KillActive(scaleTween);
  TweenExtensions::KillActive(moveTween);
  TweenExtensions::KillActive(fadeTween);
}

}  // namespace Brakmor
