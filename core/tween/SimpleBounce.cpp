/*
 * Runs a scale bounce as a tween whose value is the curve position itself: progress goes straight
 * into the three curves and their outputs become the object's local scale. Init must come before
 * Bounce, since Bounce takes the object from the weak handle stored there.
 */
#include "core/tween/SimpleBounce.h"

#include "core/tween/TweenCaseFunction.h"
#include "core/tween/TweenExtensions.h"

namespace Brakmor {
namespace {

// Carries its own copy of the curves, so the settings record may go away
// while a bounce runs; the case dies with the bounced object.
class BounceCase final : public TweenCaseFunction<engine::GameObject, float> {
 public:
  BounceCase(engine::GameObject& target, const SimpleBounce& settings)
      : TweenCaseFunction(target, 1.0f),
        scaleX(settings.bounceScaleX),
        scaleY(settings.bounceScaleY),
        scaleZ(settings.bounceScaleZ) {}

  void Invoke(float) override { Apply(Interpolate(state)); }
  void DefaultComplete() override { Apply(resultValue); }

 private:
  void Apply(float v) {
    if (engine::GameObject* object = tweenObject.Get()) {
      object->GetTransform().SetLocalScale({scaleX.Evaluate(v), scaleY.Evaluate(v), scaleZ.Evaluate(v)});
    }
  }
  AnimationCurve scaleX;
  AnimationCurve scaleY;
  AnimationCurve scaleZ;
};

}  // namespace

void SimpleBounce::Init(engine::Transform& transform) { target = &transform.GetGameObject(); }

void SimpleBounce::Bounce(TweenCallback onComplete) {
  TweenExtensions::KillActive(bounceCase);
  engine::GameObject* object = target.Get();
  // With the object gone the old case is dropped and onComplete is not called.
  if (object == nullptr) {
    bounceCase.reset();
    return;
  }
  bounceCase = StartTargetCase(std::make_shared<BounceCase>(*object, *this), bounceDuration, 0.0f, false,
                               UpdateMethod::Update);
  // Linear keeps the curve position equal to elapsed time over duration; another easing would warp
  // the curves' own timing.
  bounceCase->SetEasing(Ease::Type::Linear);
  if (onComplete) bounceCase->OnComplete(std::move(onComplete));
}

void SimpleBounce::Clear() { TweenExtensions::KillActive(bounceCase); }

}  // namespace Brakmor
