#pragma once
// Helpers that animate a sprite's colour, or its alpha alone.
#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace Brakmor {

TweenCaseRef DOColor(engine::SpriteRenderer& target, engine::Color color, float time, float delay = 0.0f,
                     bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOFade(engine::SpriteRenderer& target, float alpha, float time, float delay = 0.0f,
                    bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
