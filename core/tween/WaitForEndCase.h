#pragma once
// A wait on a target: the case completes itself (final step, completion
// callbacks) on the first step on which `ended` holds for the target, and
// is valid while the target exists. Time alone never completes it.
#include <functional>
#include <memory>
#include <utility>

#include "core/tween/SystemTweenCases.h"
#include "core/tween/TweenCaseFunction.h"

namespace Brakmor {

template <class Target>
class WaitForEndCase final : public TweenCaseFunction<Target, bool> {
 public:
  using Ended = std::function<bool(Target&)>;

  WaitForEndCase(Target& target, Ended ended) : TweenCaseFunction<Target, bool>(target, true), ended(std::move(ended)) {}

  void Invoke(float) override {
    if (Target* target = this->tweenObject.Get(); target != nullptr && ended(*target)) this->Complete();
  }
  void DefaultComplete() override {}

 private:
  Ended ended;
};

template <class Target>
TweenCaseRef StartWaitForEnd(Target& target, typename WaitForEndCase<Target>::Ended ended, float delay,
                             bool unscaledTime, UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<WaitForEndCase<Target>>(target, std::move(ended)),
                         SystemTweenCases::INFINITE_DURATION, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
