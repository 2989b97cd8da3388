#pragma once
// Pops a panel in or out by its scale, in game time: in, it grows from 0
// past scaleMultiplier (64 % of the time, CubicOut) and settles to 1 (36 %,
// CubicIn); out, it swells to scaleMultiplier (36 %, CubicOut) and shrinks
// to 0 (64 %, CubicIn).
#include "core/common/SimpleCallback.h"
#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"

namespace Brakmor {

class UIScaleAnimation {
 public:
  explicit UIScaleAnimation(engine::GameObject* object) : transform(object) {}
  explicit UIScaleAnimation(engine::Transform& target) : transform(&target.GetGameObject()) {}
  explicit UIScaleAnimation(engine::Component& component) : transform(&component.GetGameObject()) {}

  void Show(float scaleMultiplier, float duration, float delay = 0.0f, bool immediately = false,
            SimpleCallback onCompleted = {});
  void Hide(float scaleMultiplier, float duration, float delay = 0.0f, bool immediately = false,
            SimpleCallback onCompleted = {});

  // The animated transform, or nullptr once its object is gone.
  engine::Transform* Transform() const;

 private:
  engine::Weak<engine::GameObject> transform;
  TweenCaseRef scaleTweenCase;
};

}  // namespace Brakmor
