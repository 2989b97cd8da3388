#pragma once
// Helpers that animate a user-interface graphic's colour, or its alpha
// alone (the other channels are left as they are). Labels are graphics,
// so text is recoloured and faded with these too.
#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace Brakmor {

TweenCaseRef DOColor(engine::Graphic& target, engine::Color color, float time, float delay = 0.0f,
                     bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOFade(engine::Graphic& target, float alpha, float time, float delay = 0.0f, bool unscaledTime = false,
                    UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
