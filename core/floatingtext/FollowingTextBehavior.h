#pragma once
// A floating text that sticks to a moving object: Activate(follow, offset)
// remembers the object and grows the text from nothing to its own size over
// scaleTime along scaleAnimationCurve; every frame, while the object exists,
// the text stands at its position plus the offset. Unload forgets it.
#include "core/floatingtext/FloatingTextBaseBehavior.h"
#include "core/tween/AnimationCurve.h"
#include "core/tween/TweenCase.h"

namespace Brakmor {

class FollowingTextBehavior final : public engine::Cloneable<FollowingTextBehavior, FloatingTextBaseBehavior> {
 public:
  float scaleTime = 0.25f;
  AnimationCurve scaleAnimationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  using FloatingTextBaseBehavior::Activate;
  void Activate(engine::Transform& follow, glm::vec3 offset);
  void Unload();

  const engine::GameObject* FollowTarget() const { return followTransform.Get(); }
  glm::vec3 DefaultScale() const { return defaultScale; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  glm::vec3 defaultScale{1.0f};
  engine::Weak<engine::GameObject> followTransform;
  glm::vec3 followOffset{0.0f};
  TweenCaseRef scaleTween;
};

}  // namespace Brakmor
