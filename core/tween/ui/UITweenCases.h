#pragma once
// Helpers that animate what reaches a whole user-interface subtree: a canvas
// group's alpha, and a layout element's preferred height (canvas units; a
// list item growing open pushes its siblings down as it grows).
#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"

namespace Brakmor {

TweenCaseRef DOFade(engine::CanvasGroup& target, float alpha, float time, float delay = 0.0f,
                    bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOPreferredHeight(engine::LayoutElement& target, float height, float time, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
