#pragma once
// Animates how much of a filled image is drawn (0..1; values outside are
// drawn clamped but kept, so overshooting easings come back).
#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/ui/Image.h"

namespace Brakmor {

TweenCaseRef DOFillAmount(engine::Image& target, float fillAmount, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
