#pragma once
// A looping animation placed on an object in the editor. When the component
// is created it records the target's current value; each time it is enabled
// it plays From (target -> initial value) or To (initial value -> target),
// loopAmount times (0 or less: until disabled), each loop Repeat-ing,
// Yoyo-ing back or Increment-ing by the same step again. The first loop waits
// `delay`; the next ones start at once. Disabling kills the running loop.
//
// Concrete components supply how to read, write and animate their value.
#include <tuple>
#include <utility>

#include "core/tween/AnimationCurve.h"
#include "core/tween/Ease.h"
#include "core/tween/TweenCase.h"
#include "core/tween/TweenExtensions.h"
#include "core/tween/TweenLerp.h"
#include "engine/objects/Component.h"

namespace Brakmor {

enum class LoopType : std::int32_t { Repeat = 0, Yoyo = 1, Increment = 2 };
enum class TweenBehaviorType : std::int32_t { From = 0, To = 1 };

template <class Value>
class TweenBehavior : public engine::Component {
 public:
  float duration = 1.0f;  // seconds per loop
  float delay = 0.0f;     // seconds before the first loop
  Ease::Type easing = Ease::Type::Linear;
  bool hasCustomCurve = false;
  AnimationCurve customCurve;
  int loopAmount = 1;
  LoopType loopType = LoopType::Repeat;
  TweenBehaviorType type = TweenBehaviorType::To;
  Value target{};

  const TweenCaseRef& Case() const { return tweenCase; }
  int LoopCounter() const { return loopCounter; }

 protected:
  TweenBehavior() = default;
  TweenBehavior(const TweenBehavior& other)
      : engine::Component(other),
        duration(other.duration),
        delay(other.delay),
        easing(other.easing),
        hasCustomCurve(other.hasCustomCurve),
        customCurve(other.customCurve),
        loopAmount(other.loopAmount),
        loopType(other.loopType),
        type(other.type),
        target(other.target) {}

  virtual Value GetValue() = 0;
  virtual void SetValue(const Value& value) = 0;
  // Starts the helper that animates the value towards `end` (no delay,
  // per-frame list); none when the target is missing, which ends the loops.
  virtual TweenCaseRef StartHelper(const Value& end) = 0;

  void Awake() override { initialValue = GetValue(); }

  void OnEnable() override {
    startValue = type == TweenBehaviorType::From ? target : initialValue;
    endValue = type == TweenBehaviorType::From ? initialValue : target;
    loopCounter = 0;
    StartLoop(delay);
  }

  void OnDisable() override { TweenExtensions::KillActive(tweenCase); }

 private:
  void StartLoop(float loopDelay) {
    SetValue(startValue);
    tweenCase = StartHelper(endValue);
    if (!tweenCase) return;
    ++loopCounter;
    tweenCase->SetDelay(loopDelay);
    if (hasCustomCurve) {
      tweenCase->SetCurveEasing(customCurve);
    } else {
      tweenCase->SetEasing(easing);
    }
    // The case dies with this object and is killed when this component is
    // disabled, so the callback never outlives the component.
    if (loopCounter != loopAmount) tweenCase->OnComplete([this] { OnLoopEnd(); });
  }

  void OnLoopEnd() {
    switch (loopType) {
      case LoopType::Increment: {
        // end + (end - start), through the blend every value type has
        // (colours have no arithmetic of their own).
        const Value next = TweenLerp(startValue, endValue, 2.0f);
        startValue = endValue;
        endValue = next;
        break;
      }
      case LoopType::Yoyo: std::swap(startValue, endValue); break;
      case LoopType::Repeat: break;
    }
    StartLoop(0.0f);
  }

  Value initialValue{};
  Value startValue{};
  Value endValue{};
  int loopCounter = 0;
  TweenCaseRef tweenCase;
};

}  // namespace Brakmor
