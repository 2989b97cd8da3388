#pragma once
// Helpers that animate a scene object's transform. Each makes a case whose
// start value is read at the call (not when a delay ends), configures it and
// returns it started; easing, delay, callbacks and Kill work as on any case.
// Positions and rotations are world values unless the name says Local;
// angles are Euler degrees; scale is always the local scale.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/tween/Ease.h"
#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/objects/Transform.h"

namespace Brakmor {

TweenCaseRef DOMove(engine::Transform& target, glm::vec3 value, float time, float delay = 0.0f,
                    bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// Towards another object's position, re-read every step.
TweenCaseRef DOMove(engine::Transform& target, engine::Transform& destination, float time, float delay = 0.0f,
                    bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOMoveX(engine::Transform& target, float value, float time, float delay = 0.0f,
                     bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOMoveY(engine::Transform& target, float value, float time, float delay = 0.0f,
                     bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOMoveZ(engine::Transform& target, float value, float time, float delay = 0.0f,
                     bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// Moves in the ground plane: value.x to x, value.y to z; y is left alone.
TweenCaseRef DOMoveXZ(engine::Transform& target, glm::vec2 value, float time, float delay = 0.0f,
                      bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOLocalMove(engine::Transform& target, glm::vec3 value, float time, float delay = 0.0f,
                         bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOLocalMoveX(engine::Transform& target, float value, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOLocalMoveY(engine::Transform& target, float value, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOLocalMoveZ(engine::Transform& target, float value, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

// Euler angles blend per component; rotations blend along the shortest arc.
TweenCaseRef DORotate(engine::Transform& target, glm::vec3 eulerAngles, float time, float delay = 0.0f,
                      bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DORotate(engine::Transform& target, glm::quat rotation, float time, float delay = 0.0f,
                      bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOLocalRotate(engine::Transform& target, glm::vec3 eulerAngles, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOLocalRotate(engine::Transform& target, glm::quat rotation, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// Turns by rotationVector degrees per second of scaled frame time (whatever
// the case's own scaling) for `time` seconds, about the object's own axes.
TweenCaseRef DORotateConstant(engine::Transform& target, glm::vec3 rotationVector, float time, float delay = 0.0f,
                              bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

TweenCaseRef DOScale(engine::Transform& target, float value, float time, float delay = 0.0f,
                     bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOScale(engine::Transform& target, glm::vec3 value, float time, float delay = 0.0f,
                     bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOScaleX(engine::Transform& target, float value, float time, float delay = 0.0f,
                      bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOScaleY(engine::Transform& target, float value, float time, float delay = 0.0f,
                      bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOScaleZ(engine::Transform& target, float value, float time, float delay = 0.0f,
                      bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

// Scales to firstScale in firstScaleTime, then to secondScale in
// secondScaleTime, each half with its own easing (the case's easing is not
// used). A first time of 0 starts straight in the second half.
TweenCaseRef DOPushScale(engine::Transform& target, glm::vec3 firstScale, glm::vec3 secondScale,
                         float firstScaleTime, float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                         Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                         bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOPushScale(engine::Transform& target, float firstScale, float secondScale, float firstScaleTime,
                         float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                         Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                         bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// Uniform scale from minValue up to maxValue in the first half of `time` and
// back down in the second; always on the per-frame list; ends at minValue.
TweenCaseRef DOPingPongScale(engine::Transform& target, float minValue, float maxValue, float time,
                             Ease::Type positiveScaleEasing = Ease::Type::Linear,
                             Ease::Type negativeScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                             bool unscaledTime = false);

// Each step puts the object at its starting position plus a random unit
// direction times magnitude times eased progress; ends back at the start.
TweenCaseRef DOShake(engine::Transform& target, float magnitude, float time, float delay = 0.0f,
                     bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// Moves towards `followed` by at most speed * interval per step and
// completes once within minimumDistance of it.
TweenCaseRef DoFollow(engine::Transform& target, engine::Transform& followed, float speed, float minimumDistance,
                      float delay = 0.0f, bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
