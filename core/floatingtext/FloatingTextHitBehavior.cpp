/*
 * Chains three tweens: rotation and scale start together after `delay`, and the end of the
 * rotation schedules the deactivation. With the default values the text lasts 0.1 + 0.3 + 0.5 =
 * 0.9 seconds.
 */
#include "core/floatingtext/FloatingTextHitBehavior.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"

namespace Brakmor {

void FloatingTextHitBehavior::Awake() { defaultScale = GetTransform().LocalScale(); }

void FloatingTextHitBehavior::Activate(const std::string& text, engine::Color color) {
  FloatingTextBaseBehavior::Activate(text, color);
  // A reused copy may still have a pending deactivation, which would hide the new text early.
  Kill();
  engine::Transform& t = GetTransform();
  t.SetLocalScale(startScale * defaultScale);
  const float turn = engine::Random::Value() >= 0.5f ? TURN_DEGREES : -TURN_DEGREES;
  // This replaces the rotation given at spawn. The tween below brings only the turn about z back
  // to 0; the 70 degree tilt about x stays.
  t.SetEulerAngles({TILT_DEGREES, 0.0f, turn});
  engine::Weak<FloatingTextHitBehavior> self = this;
  rotateTween = DORotate(t, glm::vec3(TILT_DEGREES, 0.0f, 0.0f), time, delay)->SetEasing(easing)->OnComplete([self] {
    FloatingTextHitBehavior* hit = self.Get();
    if (hit == nullptr) return;
    // With no wait the call runs at once.
    hit->disableTween = Tween::DelayedCall(hit->disableDelay, [self] {
      if (FloatingTextHitBehavior* done = self.Get()) done->GetGameObject().SetActive(false);
    });
  });
  scaleTween = DOScale(t, defaultScale, scaleTime, delay)->SetEasing(scaleEasing);
}

void FloatingTextHitBehavior::OnDisable() { Kill(); }

void FloatingTextHitBehavior::Kill() {
  TweenExtensions::KillActive(rotateTween);
  TweenExtensions::KillActive(scaleTween);
  TweenExtensions::KillActive(disableTween);
}

}  // namespace Brakmor
