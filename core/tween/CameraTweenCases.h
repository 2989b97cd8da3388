#pragma once
// Helper that animates an orthographic camera's size (half the visible height).
#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/render/Camera.h"

namespace Brakmor {

TweenCaseRef DOSize(engine::Camera& target, float size, float time, float delay = 0.0f, bool unscaledTime = false,
                    UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
