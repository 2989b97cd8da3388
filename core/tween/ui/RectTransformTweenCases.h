#pragma once
// Helpers that animate a user-interface rectangle: its anchored position
// (the pivot's offset from its anchors) or its size. Values are canvas
// units. The Graphic forms animate the rectangle the graphic fills. Each
// returns the started case; the start value is read at the call.
#include <glm/glm.hpp>

#include "core/tween/AnimationCurve.h"
#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

TweenCaseRef DOAnchoredPosition(engine::RectTransform& target, glm::vec2 value, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOAnchoredPosition(engine::Graphic& target, glm::vec2 value, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// The 3D forms also move the rectangle's local z (the layout leaves it be).
TweenCaseRef DOAnchoredPosition(engine::RectTransform& target, glm::vec3 value, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOAnchoredPosition(engine::Graphic& target, glm::vec3 value, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// Like DOAnchoredPosition, with offsetCurve(eased progress) added to y on
// every step (a hop on the way); completion lands on `value` exactly.
TweenCaseRef DOAnchoredPositionWithVerticalOffset(engine::RectTransform& target, glm::vec2 value,
                                                  const AnimationCurve& offsetCurve, float time, float delay = 0.0f,
                                                  bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::Update);
// Each step puts the rectangle at its starting position plus a random point
// of the unit disc times magnitude times eased progress; ends at the start.
TweenCaseRef DOAnchoredPositionShake(engine::RectTransform& target, float magnitude, float time, float delay = 0.0f,
                                     bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOAnchoredPositionShake(engine::Graphic& target, float magnitude, float time, float delay = 0.0f,
                                     bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// Sizes are the rectangle's sizeDelta: its size when both anchors coincide.
TweenCaseRef DOSize(engine::RectTransform& target, glm::vec2 size, float time, float delay = 0.0f,
                    bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOSize(engine::Graphic& target, glm::vec2 size, float time, float delay = 0.0f,
                    bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// To the size at the call times `scale`.
TweenCaseRef DOSizeScale(engine::RectTransform& target, float scale, float time, float delay = 0.0f,
                         bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOSizeScale(engine::Graphic& target, float scale, float time, float delay = 0.0f,
                         bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
