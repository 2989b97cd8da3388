#pragma once
// A target case over one property reached through a getter/setter pair:
// the start is read when the case is made, each step writes
// start + (result - start) * eased progress, completion writes the result.
// A new kind of target plugs in with an accessor pair and a helper (see
// SpriteRendererTweenCases.cpp):
//
//   Color ColorOf(Sprite& s) { return s.GetColor(); }
//   void SetColorOf(Sprite& s, const Color& c) { s.SetColor(c); }
//   using SpriteColor = PropertyTweenCase<Sprite, Color, &ColorOf, &SetColorOf>;
//   TweenCaseRef DOColor(Sprite& s, Color c, float time, ...) {
//     return StartTargetCase(std::make_shared<SpriteColor>(s, c), time, delay, unscaledTime, tweenType);
//   }
#include "core/tween/TweenCaseFunction.h"
#include "core/tween/TweenLerp.h"

namespace Brakmor {

template <class Target, class Value, Value (*Get)(Target&), void (*Set)(Target&, const Value&)>
class PropertyTweenCase final : public TweenCaseFunction<Target, Value> {
 public:
  PropertyTweenCase(Target& target, Value result) : TweenCaseFunction<Target, Value>(target, std::move(result)) {
    this->startValue = Get(target);
  }

  void Invoke(float) override {
    if (Target* target = this->tweenObject.Get()) {
      Set(*target, TweenLerp(this->startValue, this->resultValue, this->Interpolate(this->state)));
    }
  }
  void DefaultComplete() override {
    if (Target* target = this->tweenObject.Get()) Set(*target, this->resultValue);
  }
};

}  // namespace Brakmor
