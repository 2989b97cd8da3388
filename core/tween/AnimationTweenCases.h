#pragma once
// Helpers on an animator: wait for what it plays to end, or blend a layer's
// weight (see engine::AnimatorController's layers).
#include <string_view>

#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/animation/Animator.h"

namespace Brakmor {

// Completes on the first step on which the state playing at the call has
// played its clip to the end, or another state plays (a looping clip never
// ends by itself); at once when nothing plays. Valid while the animator
// exists.
TweenCaseRef WaitForEnd(engine::Animator& animation, float delay = 0.0f, bool unscaledTime = false,
                        UpdateMethod tweenType = UpdateMethod::Update);

// A layer's weight towards `weight` (0 .. 1). None, with a warning, for a
// layer the animator's controller does not have.
TweenCaseRef DOLayerWeight(engine::Animator& target, int layerIndex, float weight, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOLayerWeight(engine::Animator& target, std::string_view layerName, float weight, float time,
                           float delay = 0.0f, bool unscaledTime = false,
                           UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
