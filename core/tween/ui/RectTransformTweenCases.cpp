/*
 * Builds the tween cases that move, hop, shake or resize a rectangle. Every public function ends
 * in Start, which constructs the case and hands it with its timing to StartTargetCase. Plain moves
 * and resizes are PropertyTweenCase instances over the getter and setter pairs, while the hop and
 * the shake are classes that work out the position from their own eased progress on every step.
 * The Graphic overloads fetch the rectangle and forward, so the case is bound to the rectangle and
 * not to the graphic.
 */
#include "core/tween/ui/RectTransformTweenCases.h"

#include <cmath>

#include "core/tween/PropertyTweenCase.h"
#include "core/tween/TweenLerp.h"
#include "engine/random/Random.h"

namespace Brakmor {
namespace {

using engine::RectTransform;

glm::vec2 AnchoredPositionOf(RectTransform& rt) { return rt.AnchoredPosition(); }
void SetAnchoredPositionOf(RectTransform& rt, const glm::vec2& v) { rt.SetAnchoredPosition(v); }
glm::vec2 SizeOf(RectTransform& rt) { return rt.SizeDelta(); }
void SetSizeOf(RectTransform& rt, const glm::vec2& v) { rt.SetSizeDelta(v); }

// Joins two sources: x and y are the anchored position, z is the transform's local z. The setter
// has to split them the same way, or the tween would write a different quantity from the one it
// started with.
glm::vec3 AnchoredPosition3DOf(RectTransform& rt) { return {rt.AnchoredPosition(), rt.GetTransform().LocalPosition().z}; }
void SetAnchoredPosition3DOf(RectTransform& rt, const glm::vec3& v) {
  rt.SetAnchoredPosition(glm::vec2(v));
  // Read after the anchored position is set, so the x and y written back with the new z are the
  // current ones; values read earlier could undo the move.
  const glm::vec3 local = rt.GetTransform().LocalPosition();
  rt.GetTransform().SetLocalPosition({local.x, local.y, v.z});
}

using AnchoredPosition = PropertyTweenCase<RectTransform, glm::vec2, &AnchoredPositionOf, &SetAnchoredPositionOf>;
using AnchoredPosition3D =
    PropertyTweenCase<RectTransform, glm::vec3, &AnchoredPosition3DOf, &SetAnchoredPosition3DOf>;
using Size = PropertyTweenCase<RectTransform, glm::vec2, &SizeOf, &SetSizeOf>;

// A straight move with a curve's height added to y. Halfway from (0, 0) to (100, 0), a curve value
// of 40 puts the rectangle at (50, 40).
class VerticalOffsetMove final : public TweenCaseFunction<RectTransform, glm::vec2> {
 public:
  // The curve is taken by value and kept, so the caller's curve need not outlive the call.
  VerticalOffsetMove(RectTransform& target, glm::vec2 result, AnimationCurve offsetCurve)
      : TweenCaseFunction(target, result), offsetCurve(std::move(offsetCurve)) {
    startValue = target.AnchoredPosition();
  }
  void Invoke(float) override {
    RectTransform* rt = tweenObject.Get();
    if (rt == nullptr) return;
    // The same eased t drives the line and the curve, so the height stays tied to the distance
    // covered whatever the easing.
    const float t = Interpolate(state);
    rt->SetAnchoredPosition(TweenLerp(startValue, resultValue, t) + glm::vec2(0.0f, offsetCurve.Evaluate(t)));
  }
  // Writes the end position without the curve, so a curve that does not finish at 0 leaves no
  // extra height behind.
  void DefaultComplete() override {
    if (RectTransform* rt = tweenObject.Get()) rt->SetAnchoredPosition(resultValue);
  }

 private:
  AnimationCurve offsetCurve;
};

class Shake final : public TweenCaseFunction<RectTransform, glm::vec2> {
 public:
  // The position at construction serves as both start and result, because a shake ends where it
  // began.
  Shake(RectTransform& target, float magnitude) : TweenCaseFunction(target, target.AnchoredPosition()), magnitude(magnitude) {
    startValue = target.AnchoredPosition();
  }
  void Invoke(float) override {
    RectTransform* rt = tweenObject.Get();
    if (rt == nullptr) return;
    // Scatters around startValue and not around the last position, so the random offsets do not
    // add up. The reach grows with progress: magnitude 10 at eased progress 0.5 stays within 5
    // units.
    rt->SetAnchoredPosition(startValue + RandomInsideUnitDisc() * magnitude * Interpolate(state));
  }
  void DefaultComplete() override {
    if (RectTransform* rt = tweenObject.Get()) rt->SetAnchoredPosition(startValue);
  }

 private:
  // Uniform over the disc: the radius goes with the square root.
  static glm::vec2 RandomInsideUnitDisc() {
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    // A draw of 0.25 gives radius 0.5, and the circle of half the radius holds a quarter of the
    // area. Without the root the points would crowd the centre.
    const float radius = std::sqrt(engine::Random::Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
  }

  float magnitude;  // canvas units
};

// Case needs a constructor that takes the target first and then args in the order given here.
template <class Case, class... Args>
TweenCaseRef Start(float time, float delay, bool unscaledTime, UpdateMethod tweenType, RectTransform& target,
                   Args&&... args) {
  return StartTargetCase(std::make_shared<Case>(target, std::forward<Args>(args)...), time, delay, unscaledTime,
                         tweenType);
}

}  // namespace

TweenCaseRef DOAnchoredPosition(RectTransform& target, glm::vec2 value, float time, float delay, bool unscaledTime,
                                UpdateMethod tweenType) {
  return Start<AnchoredPosition>(time, delay, unscaledTime, tweenType, target, value);
}
TweenCaseRef DOAnchoredPosition(engine::Graphic& target, glm::vec2 value, float time, float delay, bool unscaledTime,
                                UpdateMethod tweenType) {
  return DOAnchoredPosition(target.GetRectTransform(), value, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOAnchoredPosition(RectTransform& target, glm::vec3 value, float time, float delay, bool unscaledTime,
                                UpdateMethod tweenType) {
  return Start<AnchoredPosition3D>(time, delay, unscaledTime, tweenType, target, value);
}
TweenCaseRef DOAnchoredPosition(engine::Graphic& target, glm::vec3 value, float time, float delay, bool unscaledTime,
                                UpdateMethod tweenType) {
  return DOAnchoredPosition(target.GetRectTransform(), value, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOAnchoredPositionWithVerticalOffset(RectTransform& target, glm::vec2 value,
                                                  const AnimationCurve& offsetCurve, float time, float delay,
                                                  bool unscaledTime, UpdateMethod tweenType) {
  return Start<VerticalOffsetMove>(time, delay, unscaledTime, tweenType, target, value, offsetCurve);
}

TweenCaseRef DOAnchoredPositionShake(RectTransform& target, float magnitude, float time, float delay,
                                     bool unscaledTime, UpdateMethod tweenType) {
  return Start<Shake>(time, delay, unscaledTime, tweenType, target, magnitude);
}
TweenCaseRef DOAnchoredPositionShake(engine::Graphic& target, float magnitude, float time, float delay,
                                     bool unscaledTime, UpdateMethod tweenType) {
  return DOAnchoredPositionShake(target.GetRectTransform(), magnitude, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOSize(RectTransform& target, glm::vec2 size, float time, float delay, bool unscaledTime,
                    UpdateMethod tweenType) {
  return Start<Size>(time, delay, unscaledTime, tweenType, target, size);
}
TweenCaseRef DOSize(engine::Graphic& target, glm::vec2 size, float time, float delay, bool unscaledTime,
                    UpdateMethod tweenType) {
  return DOSize(target.GetRectTransform(), size, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOSizeScale(RectTransform& target, float scale, float time, float delay, bool unscaledTime,
                         UpdateMethod tweenType) {
  // The end size is fixed at the call: (200, 100) with scale 1.5 heads for (300, 150), even if the
  // size changes during the delay.
  return DOSize(target, target.SizeDelta() * scale, time, delay, unscaledTime, tweenType);
}
TweenCaseRef DOSizeScale(engine::Graphic& target, float scale, float time, float delay, bool unscaledTime,
                         UpdateMethod tweenType) {
  return DOSizeScale(target.GetRectTransform(), scale, time, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
