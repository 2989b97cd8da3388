#pragma once
// Base of the cases that animate a target: the target (held weakly, so a
// destroyed target is noticed rather than dangled), the value captured when
// the helper was called and the value to reach. The case is valid while the
// target and its scene object exist; otherwise the pass kills it without
// completion callbacks.
#include <memory>

#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

// The scene object a target belongs to.
inline engine::GameObject& TweenTargetObject(engine::GameObject& target) { return target; }
inline engine::GameObject& TweenTargetObject(engine::Component& target) { return target.GetGameObject(); }

template <class Target, class Value>
class TweenCaseFunction : public TweenCase {
 public:
  bool Validate() override { return tweenObject.Get() != nullptr && parentObject.Get() != nullptr; }

 protected:
  TweenCaseFunction(Target& target, Value result) : tweenObject(&target), resultValue(std::move(result)) {
    parentObject = &TweenTargetObject(target);
  }

  engine::Weak<Target> tweenObject;
  Value startValue{};
  Value resultValue;
};

// Configures a freshly made target case the way every helper does and starts it.
inline TweenCaseRef StartTargetCase(TweenCaseRef tween, float time, float delay, bool unscaledTime,
                                    UpdateMethod tweenType) {
  tween->SetDelay(delay);
  tween->SetDuration(time);
  tween->SetUnscaledMode(unscaledTime);
  tween->SetUpdateMethod(tweenType);
  return tween->StartTween();
}

}  // namespace Brakmor
