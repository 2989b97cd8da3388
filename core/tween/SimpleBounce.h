#pragma once
// The tap bounce of buttons and message boxes: over bounceDuration seconds
// the object's local scale follows three designer curves, one per axis,
// sampled at linear progress 0..1; completion applies the curves' values at 1.
#include <tuple>

#include "core/tween/AnimationCurve.h"
#include "core/tween/TweenCase.h"
#include "engine/json/Fields.h"
#include "engine/objects/Transform.h"

namespace Brakmor {

class SimpleBounce {
 public:
  float bounceDuration = 0.2f;  // seconds
  AnimationCurve bounceScaleX;
  AnimationCurve bounceScaleY;
  AnimationCurve bounceScaleZ;

  void Init(engine::Transform& target);
  // Restarts the bounce (a running one is killed first).
  void Bounce(TweenCallback onComplete = {});
  void Clear();

  const TweenCaseRef& Case() const { return bounceCase; }

  static constexpr auto Fields() {
    return std::tuple{engine::Field("bounceDuration", &SimpleBounce::bounceDuration),
                      engine::Field("bounceScaleX", &SimpleBounce::bounceScaleX),
                      engine::Field("bounceScaleY", &SimpleBounce::bounceScaleY),
                      engine::Field("bounceScaleZ", &SimpleBounce::bounceScaleZ)};
  }

 private:
  engine::Weak<engine::GameObject> target;
  TweenCaseRef bounceCase;
};

}  // namespace Brakmor
