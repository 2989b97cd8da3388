/*
 * Animates two camera values through the same property case. Each value has a getter and setter
 * pair bound at compile time, so the two aliases are distinct types that differ only in what they
 * read and write. Both helpers build their case and pass it with the timing to StartTargetCase.
 */
#include "core/tween/CameraTweenCases.h"

#include "core/tween/PropertyTweenCase.h"

namespace Brakmor {
namespace {

float SizeOf(engine::Camera& c) { return c.OrthographicSize(); }
// Takes the float by const reference to match the setter signature used for the property case.
void SetSizeOf(engine::Camera& c, const float& size) { c.SetOrthographicSize(size); }

float FieldOfViewOf(engine::Camera& c) { return c.FieldOfView(); }
void SetFieldOfViewOf(engine::Camera& c, const float& degrees) { c.SetFieldOfView(degrees); }

using CameraSize = PropertyTweenCase<engine::Camera, float, &SizeOf, &SetSizeOf>;
using CameraFieldOfView = PropertyTweenCase<engine::Camera, float, &FieldOfViewOf, &SetFieldOfViewOf>;

}  // namespace

TweenCaseRef DOSize(engine::Camera& target, float size, float time, float delay, bool unscaledTime,
                    UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<CameraSize>(target, size), time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOFieldOfView(engine::Camera& target, float fieldOfView, float time, float delay, bool unscaledTime,
                           UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<CameraFieldOfView>(target, fieldOfView), time, delay, unscaledTime,
                         tweenType);
}

}  // namespace Brakmor
