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

// The world axis DOLookAt2D turns the object about.
enum class LookAtType : std::int32_t { Up = 0, Right = 1, Forward = 2 };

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

// Moves along a Bezier curve in world space from the position at the call to
// `value`, the eased progress running along the curve: a quadratic curve
// through one control point, a cubic one through two, or an arc whose
// control point rises `height` world units (y) above the middle of the way.
TweenCaseRef DOBezierMove(engine::Transform& target, glm::vec3 controlPoint, glm::vec3 value, float time,
                          float delay = 0.0f, bool unscaledTime = false,
                          UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOBezierMove(engine::Transform& target, glm::vec3 firstControlPoint, glm::vec3 secondControlPoint,
                          glm::vec3 value, float time, float delay = 0.0f, bool unscaledTime = false,
                          UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOBezierMove(engine::Transform& target, glm::vec3 value, float height, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// The arc of DOBezierMove towards another object, its end (and so the
// middle the control point rises from) re-read every step.
TweenCaseRef DOBezierFollow(engine::Transform& target, engine::Transform& followed, float height, float time,
                            float delay = 0.0f, bool unscaledTime = false,
                            UpdateMethod tweenType = UpdateMethod::Update);

// Turns the object (world rotation, along the shortest arc) until its
// forward axis (+z) points at `point` as seen from its position at the
// call, with world y up (straight up or down: the shortest turn). A point
// on the object turns nothing.
TweenCaseRef DOLookAt(engine::Transform& target, glm::vec3 point, float time, float delay = 0.0f,
                      bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// Turns the object about one world axis only, the short way round, until
// one of its own axes points at `point` in the plane across that axis:
//   Forward (about z): its right axis (+x), as a 2D sprite faces;
//   Up (about y):      its forward axis (+z), in the ground plane;
//   Right (about x):   its forward axis (+z), in the upright plane.
TweenCaseRef DOLookAt2D(engine::Transform& target, glm::vec3 point, LookAtType type, float time,
                        float delay = 0.0f, bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

// Each step puts the object at its starting position plus a random unit
// direction times magnitude times eased progress; ends back at the start.
TweenCaseRef DOShake(engine::Transform& target, float magnitude, float time, float delay = 0.0f,
                     bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// Moves towards `followed` by at most speed * interval per step and
// completes once within minimumDistance of it.
TweenCaseRef DoFollow(engine::Transform& target, engine::Transform& followed, float speed, float minimumDistance,
                      float delay = 0.0f, bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
