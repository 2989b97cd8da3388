/*
 * Animates an object's scale in two legs, up to a peak and on to the final size, with one tween
 * handle so that a new animation replaces the running one.
 */
#include "ui/UIScaleAnimation.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

// The shares add up to 1, so both legs together last the whole duration: 0.5 s splits into 0.32 s
// and 0.18 s.
constexpr float LONG_SHARE = 0.64f;
constexpr float SHORT_SHARE = 0.36f;

// On true the callback has already run, so the caller must return without invoking it again.
bool Missing(engine::Transform* t, SimpleCallback& onCompleted) {
  if (t != nullptr) return false;
  engine::Log::Error(
      "Transform value cannot be null. Please ensure it is assigned in the Inspector or passed through the "
      "constructor.");
  onCompleted.Invoke();
  return true;
}

}  // namespace

engine::Transform* UIScaleAnimation::Transform() const {
  engine::GameObject* object = transform.Get();
  return object ? &object->GetTransform() : nullptr;
}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
  engine::Transform* t = Transform();
  if (Missing(t, onCompleted)) return;
  TweenExtensions::KillActive(scaleTweenCase);
  if (immediately) {
    t->SetLocalScale(glm::vec3(1.0f));
    onCompleted.Invoke();
    return;
  }
  // Set before the delay begins, so the panel stays invisible until it starts to grow.
  t->SetLocalScale(glm::vec3(0.0f));
  scaleTweenCase = DOPushScale(*t, scaleMultiplier, 1.0f, duration * LONG_SHARE, duration * SHORT_SHARE,
                               Ease::Type::CubicOut, Ease::Type::CubicIn, delay)
                       ->OnComplete([onCompleted = std::move(onCompleted)]() mutable { onCompleted.Invoke(); });
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
  engine::Transform* t = Transform();
  if (Missing(t, onCompleted)) return;
  TweenExtensions::KillActive(scaleTweenCase);
  if (immediately) {
    t->SetLocalScale(glm::vec3(0.0f));
    onCompleted.Invoke();
    return;
  }
  // Unlike Show, no starting scale is set: a panel caught at 0.5 while opening swells from there,
  // without a jump.
  scaleTweenCase = DOPushScale(*t, scaleMultiplier, 0.0f, duration * SHORT_SHARE, duration * LONG_SHARE,
                               Ease::Type::CubicOut, Ease::Type::CubicIn, delay)
                       ->OnComplete([onCompleted = std::move(onCompleted)]() mutable { onCompleted.Invoke(); });
}

}  // namespace Brakmor
