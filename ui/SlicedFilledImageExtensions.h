#pragma once
// Animates how much of a sliced filled image is drawn (0..1; the image
// clamps, so an overshooting easing rests at the ends).
#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "ui/SlicedFilledImage.h"

namespace Brakmor {

TweenCaseRef DOFillAmount(SlicedFilledImage& target, float fillAmount, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
