#pragma once
// Helpers that animate a camera's orthographic size (half the visible
// height) or its field of view (degrees).
#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/render/Camera.h"

namespace Brakmor {

TweenCaseRef DOSize(engine::Camera& target, float size, float time, float delay = 0.0f, bool unscaledTime = false,
                    UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOFieldOfView(engine::Camera& target, float fieldOfView, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
