#pragma once
// A floating text with an icon that rises and fades: on Activate it grows
// from nothing to its own size over scaleTime along scaleAnimationCurve,
// rises by `offset` over `time` with `easing`, and over the last fadeTime of
// that fades its canvas group out with fadeEasing; then it goes back to its
// pool (deactivates). Given a target (SetTarget), it rises from the target's
// position plus the target offset; with fixToTarget it keeps to the target
// as that moves.
#include "core/floatingtext/FloatingTextBaseBehavior.h"
#include "core/tween/AnimationCurve.h"
#include "core/tween/Ease.h"
#include "core/tween/TweenCase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Brakmor {

class FloatingTextUpgradesBehavior final
    : public engine::Cloneable<FloatingTextUpgradesBehavior, FloatingTextBaseBehavior> {
 public:
  engine::Weak<engine::GameObject> container;
  engine::Weak<engine::CanvasGroup> canvasGroup;
  engine::Weak<engine::Image> icon;
  glm::vec3 offset{0.0f, 1.0f, 0.0f};
  float time = 1.0f;
  Ease::Type easing = Ease::Type::SineOut;
  float scaleTime = 0.2f;
  AnimationCurve scaleAnimationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float fadeTime = 0.3f;
  Ease::Type fadeEasing = Ease::Type::Linear;
  bool fixToTarget = false;

  // The object to rise from (and keep to, with fixToTarget); before Activate.
  void SetTarget(engine::Transform& target, glm::vec3 targetOffset);
  void Activate(const std::string& text, engine::Color color) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Where the rise starts this step: the target's point when there is one.
  glm::vec3 Origin() const;
  void Kill();

  glm::vec3 defaultScale{1.0f};
  glm::vec3 start{0.0f};
  engine::Weak<engine::GameObject> target;
  glm::vec3 targetOffset{0.0f};
  TweenCaseRef scaleTween;
  TweenCaseRef moveTween;
  TweenCaseRef fadeTween;
};

}  // namespace Brakmor
