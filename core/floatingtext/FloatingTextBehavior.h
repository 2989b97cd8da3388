#pragma once
// A floating text that rises: on Activate it scales up from nothing over
// scaleTime along scaleAnimationCurve while it moves by `offset` over
// `time` with `easing`; then it tells OnAnimationCompleted and goes back to
// its pool (deactivates).
#include "core/common/SimpleCallback.h"
#include "core/floatingtext/FloatingTextBaseBehavior.h"
#include "core/tween/AnimationCurve.h"
#include "core/tween/Ease.h"
#include "core/tween/TweenCase.h"

namespace Brakmor {

class FloatingTextBehavior final : public engine::Cloneable<FloatingTextBehavior, FloatingTextBaseBehavior> {
 public:
  glm::vec3 offset{0.0f, 1.0f, 0.0f};
  float time = 0.8f;
  Ease::Type easing = Ease::Type::SineOut;
  float scaleTime = 0.2f;
  AnimationCurve scaleAnimationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  SimpleCallback OnAnimationCompleted;

  void Activate(const std::string& text, engine::Color color) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  glm::vec3 defaultScale{1.0f};
  TweenCaseRef scaleTween;
  TweenCaseRef moveTween;
};

}  // namespace Brakmor
