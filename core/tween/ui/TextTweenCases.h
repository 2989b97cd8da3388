#pragma once
// Animates a label's font size in whole canvas units (each step rounds, so
// text never shows between sizes and its cached layout changes only when
// the size really does). A label's colour and alpha go through the graphic
// helpers (GraphicTweenCases.h): labels are graphics.
#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/ui/Label.h"

namespace Brakmor {

TweenCaseRef DOFontSize(engine::Label& target, int fontSize, float time, float delay = 0.0f,
                        bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
