#include "core/tween/CameraTweenCases.h"

#include "core/tween/PropertyTweenCase.h"

namespace Brakmor {
namespace {

float SizeOf(engine::Camera& c) { return c.OrthographicSize(); }
void SetSizeOf(engine::Camera& c, const float& size) { c.SetOrthographicSize(size); }

using CameraSize = PropertyTweenCase<engine::Camera, float, &SizeOf, &SetSizeOf>;

}  // namespace

TweenCaseRef DOSize(engine::Camera& target, float size, float time, float delay, bool unscaledTime,
                    UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<CameraSize>(target, size), time, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
