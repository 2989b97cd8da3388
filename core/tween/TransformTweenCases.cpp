/*
 * Builds and starts the cases that animate a scene object's transform: moves, turns, scaling,
 * Bezier arcs, shaking and chasing. A public helper makes a case object, directly or through
 * another overload, and hands it to StartTargetCase together with its duration. Plain properties
 * go through PropertyTweenCase and the accessor pairs below, while motions with several parts or a
 * moving end have their own case classes that override Invoke. Start values are captured in the
 * constructors, so they date from the helper call and not from the end of the delay. The cases
 * find their objects again through handles on every step and do nothing once an object they need
 * is gone.
 */
#include "core/tween/TransformTweenCases.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/gtx/quaternion.hpp>

#include "core/tween/PropertyTweenCase.h"
#include "core/tween/TweenLerp.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace Brakmor {
namespace {

using engine::GameObject;

// Accessor pairs of the transform properties (targets are scene objects, so
// a destroyed object is noticed through its weak handle).
glm::vec3 PositionOf(GameObject& o) { return o.GetTransform().Position(); }
void SetPositionOf(GameObject& o, const glm::vec3& v) { o.GetTransform().SetPosition(v); }
glm::vec3 LocalPositionOf(GameObject& o) { return o.GetTransform().LocalPosition(); }
void SetLocalPositionOf(GameObject& o, const glm::vec3& v) { o.GetTransform().SetLocalPosition(v); }
// Euler accessors hand over three separate angles, so a case built on them blends the numbers one
// by one and knows nothing of wrap-around. The quaternion pairs below carry the orientation as one
// value.
glm::vec3 EulerAnglesOf(GameObject& o) { return o.GetTransform().EulerAngles(); }
void SetEulerAnglesOf(GameObject& o, const glm::vec3& v) { o.GetTransform().SetEulerAngles(v); }
glm::vec3 LocalEulerAnglesOf(GameObject& o) { return o.GetTransform().LocalEulerAngles(); }
void SetLocalEulerAnglesOf(GameObject& o, const glm::vec3& v) { o.GetTransform().SetLocalEulerAngles(v); }
glm::quat RotationOf(GameObject& o) { return o.GetTransform().Rotation(); }
void SetRotationOf(GameObject& o, const glm::quat& q) { o.GetTransform().SetRotation(q); }
glm::quat LocalRotationOf(GameObject& o) { return o.GetTransform().LocalRotation(); }
void SetLocalRotationOf(GameObject& o, const glm::quat& q) { o.GetTransform().SetLocalRotation(q); }
glm::vec3 LocalScaleOf(GameObject& o) { return o.GetTransform().LocalScale(); }
void SetLocalScaleOf(GameObject& o, const glm::vec3& v) { o.GetTransform().SetLocalScale(v); }

// One coordinate of a vector property; the other two are left as they are.
template <glm::vec3 (*Get)(GameObject&), void (*Set)(GameObject&, const glm::vec3&), int Axis>
float AxisOf(GameObject& o) {
  return Get(o)[Axis];
}
// Reads the whole vector again at the moment of writing, so the other two coordinates keep
// whatever was last written to them. This lets an x case and a y case run on the same object
// without undoing each other. The value comes as a const reference because PropertyTweenCase's Set
// parameter demands that signature.
template <glm::vec3 (*Get)(GameObject&), void (*Set)(GameObject&, const glm::vec3&), int Axis>
void SetAxisOf(GameObject& o, const float& value) {
  glm::vec3 v = Get(o);
  v[Axis] = value;
  Set(o, v);
}

// Packs world x and z into a vec2, so the y of the packed value stands for world z.
glm::vec2 PositionXZOf(GameObject& o) {
  const glm::vec3 p = o.GetTransform().Position();
  return {p.x, p.z};
}
// Keeps the height the object has at this moment, not the one it had at the start, so something
// else may move it vertically while the case runs.
void SetPositionXZOf(GameObject& o, const glm::vec2& v) {
  const glm::vec3 p = o.GetTransform().Position();
  o.GetTransform().SetPosition({v.x, p.y, v.y});
}

// Turns a vector accessor pair into a float case on one coordinate. Axis indexes the glm vector: 0
// is x, 1 is y, 2 is z.
template <glm::vec3 (*Get)(GameObject&), void (*Set)(GameObject&, const glm::vec3&), int Axis>
using AxisCase = PropertyTweenCase<GameObject, float, &AxisOf<Get, Set, Axis>, &SetAxisOf<Get, Set, Axis>>;

using MoveXZ = PropertyTweenCase<GameObject, glm::vec2, &PositionXZOf, &SetPositionXZOf>;
using Move = PropertyTweenCase<GameObject, glm::vec3, &PositionOf, &SetPositionOf>;
using LocalMove = PropertyTweenCase<GameObject, glm::vec3, &LocalPositionOf, &SetLocalPositionOf>;
using Rotate = PropertyTweenCase<GameObject, glm::vec3, &EulerAnglesOf, &SetEulerAnglesOf>;
using LocalRotate = PropertyTweenCase<GameObject, glm::vec3, &LocalEulerAnglesOf, &SetLocalEulerAnglesOf>;
using RotateQuaternion = PropertyTweenCase<GameObject, glm::quat, &RotationOf, &SetRotationOf>;
using LocalRotateQuaternion = PropertyTweenCase<GameObject, glm::quat, &LocalRotationOf, &SetLocalRotationOf>;
using Scale = PropertyTweenCase<GameObject, glm::vec3, &LocalScaleOf, &SetLocalScaleOf>;

// Serves the case types whose constructor takes just the object and one value. Constructing a
// property case reads the current value as its start, so a change made to the object during the
// delay does not shift the start.
template <class Case, class Value>
TweenCaseRef StartTransformCase(engine::Transform& target, Value value, float time, float delay, bool unscaledTime,
                   UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<Case>(target.GetGameObject(), std::move(value)), time, delay,
                         unscaledTime, tweenType);
}

// Progress through one part of a two-part case, clamped and eased.
float PartProgress(float elapsed, float partTime, const IEasingFunction& easing) {
  // A part without length would divide by zero, so it counts as not begun and gives 0. Otherwise
  // 0.3 s into a part of 0.4 s gives 0.75 before easing; the clamp holds the input of the easing
  // in 0..1, though the eased result may leave that range.
  const float local = partTime > 0.0f ? std::clamp(elapsed / partTime, 0.0f, 1.0f) : 0.0f;
  return easing.Interpolate(local);
}

// Scales from the current local scale to firstScale, then on to the second scale, each part with
// its own easing. The length of the second part is not stored: it is the case's duration minus
// firstScaleTime, so the duration must be set to the sum of both times, as DOPushScale does.
class PushScale final : public TweenCaseFunction<GameObject, glm::vec3> {
 public:
  PushScale(GameObject& target, glm::vec3 firstScale, glm::vec3 secondScale, float firstScaleTime,
            Ease::Type firstEasing, Ease::Type secondEasing)
      : TweenCaseFunction(target, secondScale),
        firstScale(firstScale),
        firstScaleTime(firstScaleTime),
        firstEasing(Ease::GetFunction(firstEasing)),
        secondEasing(Ease::GetFunction(secondEasing)) {
    startValue = target.GetTransform().LocalScale();
  }

  void Invoke(float) override {
    GameObject* target = tweenObject.Get();
    if (target == nullptr) return;
    // Turns progress back into seconds. With parts of 0.2 s and 0.3 s and state 0.7, elapsed is
    // 0.35 s, which is 0.15 s into the second part, or half of it. The raw state is used because
    // the easing is applied per part.
    const float elapsed = duration * state;
    glm::vec3 scale;
    // The second test sends a first part of zero length straight to the second branch. Without it,
    // a step at elapsed 0 would still show the starting scale instead of firstScale.
    if (elapsed <= firstScaleTime && firstScaleTime > 0.0f) {
      scale = TweenLerp(startValue, firstScale, PartProgress(elapsed, firstScaleTime, *firstEasing));
    } else {
      scale = TweenLerp(firstScale, resultValue,
                        PartProgress(elapsed - firstScaleTime, duration - firstScaleTime, *secondEasing));
    }
    target->GetTransform().SetLocalScale(scale);
  }
  // Writes the second scale exactly, whatever value the second easing yields at its end and
  // whichever part was running.
  void DefaultComplete() override {
    if (GameObject* target = tweenObject.Get()) target->GetTransform().SetLocalScale(resultValue);
  }

 private:
  glm::vec3 firstScale;
  float firstScaleTime;
  // Shared with other cases, which is possible because easing functions hold no state once built.
  std::shared_ptr<const IEasingFunction> firstEasing;
  std::shared_ptr<const IEasingFunction> secondEasing;
};

// Scales uniformly from the minimum to the maximum in the first half of the time and back in the
// second. The minimum is both start and result. The object's own scale is not read, so the first
// step replaces it on all three axes.
class PingPongScale final : public TweenCaseFunction<GameObject, float> {
 public:
  PingPongScale(GameObject& target, float minValue, float maxValue, float time, Ease::Type positiveEasing,
                Ease::Type negativeEasing)
      : TweenCaseFunction(target, minValue),
        maxValue(maxValue),
        halfTime(time / 2.0f),
        positiveEasing(Ease::GetFunction(positiveEasing)),
        negativeEasing(Ease::GetFunction(negativeEasing)) {
    startValue = minValue;
  }

  void Invoke(float deltaTime) override {
    GameObject* target = tweenObject.Get();
    if (target == nullptr) return;
    // Progress comes from the summed intervals and not from state. With a time of 1 s halfTime is
    // 0.5, so at 0.75 s the return part stands at 0.5 before easing.
    elapsed += deltaTime;
    const float value = elapsed <= halfTime
                            ? TweenLerp(startValue, maxValue, PartProgress(elapsed, halfTime, *positiveEasing))
                            : TweenLerp(maxValue, startValue, PartProgress(elapsed - halfTime, halfTime, *negativeEasing));
    target->GetTransform().SetLocalScale(glm::vec3(value));
  }
  void DefaultComplete() override {
    if (GameObject* target = tweenObject.Get()) target->GetTransform().SetLocalScale(glm::vec3(resultValue));
  }

 private:
  float maxValue;
  float halfTime;
  float elapsed = 0.0f;  // sum of the intervals this case was advanced with
  std::shared_ptr<const IEasingFunction> positiveEasing;
  std::shared_ptr<const IEasingFunction> negativeEasing;
};

// Moves towards another object that may itself be moving. The start stays fixed while the end is
// read again on each step, so an eased progress of 0.5 puts the object halfway between its start
// and wherever the destination is by then.
class MoveToObject final : public TweenCaseFunction<GameObject, glm::vec3> {
 public:
  MoveToObject(GameObject& target, GameObject& destination)
      : TweenCaseFunction(target, destination.GetTransform().Position()), destination(&destination) {
    startValue = target.GetTransform().Position();
  }

  // The case depends on two objects, so losing either one makes it invalid.
  bool Validate() override { return TweenCaseFunction::Validate() && destination.Get() != nullptr; }
  void Invoke(float) override {
    GameObject* target = tweenObject.Get();
    GameObject* to = destination.Get();
    if (target == nullptr || to == nullptr) return;
    // Refreshes the end before the blend; the position stored by the constructor would be out of
    // date as soon as the destination moves.
    resultValue = to->GetTransform().Position();
    target->GetTransform().SetPosition(TweenLerp(startValue, resultValue, Interpolate(state)));
  }
  // Reads the destination once more, so completing early or between steps lands on its present
  // position and not on the one seen by the last step.
  void DefaultComplete() override {
    GameObject* target = tweenObject.Get();
    GameObject* to = destination.Get();
    if (target != nullptr && to != nullptr) target->GetTransform().SetPosition(to->GetTransform().Position());
  }

 private:
  engine::Weak<GameObject> destination;
};

// Spins the object at a steady rate. Here resultValue holds a speed in degrees per second for each
// axis, not an end value, and neither the start value nor the easing plays a part.
class RotateConstant final : public TweenCaseFunction<GameObject, glm::vec3> {
 public:
  RotateConstant(GameObject& target, glm::vec3 degreesPerSecond) : TweenCaseFunction(target, degreesPerSecond) {}

  void Invoke(float) override {
    if (GameObject* target = tweenObject.Get()) {
      engine::Transform& t = target->GetTransform();
      const glm::vec3 turn = resultValue * engine::Time::DeltaTime();
      // glm builds the quaternion from Euler angles in radians, hence the conversion. Multiplying
      // on the right applies the turn about the object's own axes as they stand now. At 90 degrees
      // per second an interval of 0.02 s adds 1.8 degrees.
      t.SetLocalRotation(t.LocalRotation() * glm::quat(glm::radians(turn)));
    }
  }
  // There is no final orientation to apply, so the object stays as the last step left it.
  void DefaultComplete() override {}
};

// The weights of the three points add up to 1: t = 0 gives from, t = 1 gives to, and t = 0.5 mixes
// them as 1/4, 1/2, 1/4. The curve is pulled towards the control point but in general does not
// pass through it.
glm::vec3 QuadraticBezier(glm::vec3 from, glm::vec3 control, glm::vec3 to, float t) {
  const float u = 1.0f - t;
  return u * u * from + 2.0f * u * t * control + t * t * to;
}

// Same scheme with four points; at t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
glm::vec3 CubicBezier(glm::vec3 from, glm::vec3 first, glm::vec3 second, glm::vec3 to, float t) {
  const float u = 1.0f - t;
  return u * u * u * from + 3.0f * u * u * t * first + 3.0f * u * t * t * second + t * t * t * to;
}

// Raises the midpoint along world y. The control point weighs one half at t = 0.5, so the curve
// rises above the midpoint by half of height: with height 4 the object is 2 units above it there.
// A negative height bends the arc downwards.
glm::vec3 ArcControl(glm::vec3 from, glm::vec3 to, float height) {
  return (from + to) * 0.5f + glm::vec3(0.0f, height, 0.0f);
}

// Quadratic (one control point) or cubic (two) Bezier move to a fixed end.
class BezierMove final : public TweenCaseFunction<GameObject, glm::vec3> {
 public:
  BezierMove(GameObject& target, glm::vec3 first, std::optional<glm::vec3> second, glm::vec3 result)
      : TweenCaseFunction(target, result), first(first), second(second) {
    startValue = target.GetTransform().Position();
  }

  void Invoke(float) override {
    GameObject* target = tweenObject.Get();
    if (target == nullptr) return;
    // Eased progress serves as the curve parameter, not as the share of the path covered, so equal
    // steps of t can cover unequal distances.
    const float t = Interpolate(state);
    // The presence of a second control point picks the cubic form.
    target->GetTransform().SetPosition(second ? CubicBezier(startValue, first, *second, resultValue, t)
                                              : QuadraticBezier(startValue, first, resultValue, t));
  }
  void DefaultComplete() override {
    if (GameObject* target = tweenObject.Get()) target->GetTransform().SetPosition(resultValue);
  }

 private:
  glm::vec3 first;
  std::optional<glm::vec3> second;
};

// Arcs towards an object that may be moving. The start is fixed, but both the end and the control
// point are worked out again on each step, so the arc changes shape as the leader moves and its
// height stays relative to the current midpoint.
class BezierFollow final : public TweenCaseFunction<GameObject, glm::vec3> {
 public:
  BezierFollow(GameObject& target, GameObject& followed, float height)
      : TweenCaseFunction(target, followed.GetTransform().Position()), followed(&followed), height(height) {
    startValue = target.GetTransform().Position();
  }

  bool Validate() override { return TweenCaseFunction::Validate() && followed.Get() != nullptr; }
  void Invoke(float) override {
    GameObject* target = tweenObject.Get();
    GameObject* leader = followed.Get();
    if (target == nullptr || leader == nullptr) return;
    resultValue = leader->GetTransform().Position();
    target->GetTransform().SetPosition(
        QuadraticBezier(startValue, ArcControl(startValue, resultValue, height), resultValue, Interpolate(state)));
  }
  // Lands on the leader's present position, which may differ from the end used in the last step.
  void DefaultComplete() override {
    GameObject* target = tweenObject.Get();
    GameObject* leader = followed.Get();
    if (target != nullptr && leader != nullptr) target->GetTransform().SetPosition(leader->GetTransform().Position());
  }

 private:
  engine::Weak<GameObject> followed;
  float height;
};

// The world rotation that points +z along `direction` with world y up;
// straight up or down, where world y gives no roll, `current` turned the
// shortest way; `current` itself when there is no direction.
glm::quat LookRotation(glm::vec3 direction, const glm::quat& current) {
  const float length = glm::length(direction);
  // Written as a negated comparison so that a NaN length also returns here, as does a point at the
  // object's own position, before the division below.
  if (!(length > 1e-6f)) return current;
  direction /= length;
  // Above 0.9999 the direction is within about 0.8 degrees of vertical, where the cross product
  // with world up is too short to give a stable sideways axis. glm::rotation needs unit vectors
  // and gives the shortest turn between them; multiplied on the left, it acts in world space on
  // the current rotation.
  if (std::abs(direction.y) > 0.9999f) return glm::rotation(current * glm::vec3(0.0f, 0.0f, 1.0f), direction) * current;
  // The left-handed variant maps +z, not -z, onto the direction and expects that direction to be
  // normalised.
  return glm::quatLookAtLH(direction, glm::vec3(0.0f, 1.0f, 0.0f));
}

// `current` turned about one world axis, the short way, until the object's
// pointing axis faces `direction` in the plane across the rotation axis.
glm::quat LookRotation2D(glm::vec3 direction, const glm::quat& current, LookAtType type) {
  struct Plane {
    glm::vec3 axis;      // rotation axis (world)
    glm::vec3 pointing;  // the object's axis that should face the point (local)
    int u, v;            // the plane's coordinates: angle = atan2(v, u)
  };
  Plane plane;
  // Each u, v pair is ordered so that a positive turn about the axis leads from u to v: z to x
  // about y, y to z about x, x to y about z. For Up, an object facing +z with the point along +x
  // gets 90 degrees wanted, 0 now, and so turns 90 degrees about y. Unknown values are treated
  // like Forward.
  switch (type) {
    case LookAtType::Up: plane = {{0, 1, 0}, {0, 0, 1}, 2, 0}; break;
    case LookAtType::Right: plane = {{1, 0, 0}, {0, 0, 1}, 1, 2}; break;
    case LookAtType::Forward:
    default: plane = {{0, 0, 1}, {1, 0, 0}, 0, 1}; break;
  }
  // The pointing axis as it lies in the world now, which is what the wanted direction can be
  // compared with.
  const glm::vec3 facing = current * plane.pointing;
  if (std::hypot(direction[plane.u], direction[plane.v]) <= 1e-6f ||
      std::hypot(facing[plane.u], facing[plane.v]) <= 1e-6f) {
    return current;  // no direction in the plane to turn to, or nothing to turn
  }
  // Both angles lie within half a turn of 0, so their difference can approach a full turn. The
  // remainder below folds it back: 170 degrees wanted and -170 now differ by 340, which becomes
  // -20, the short way round.
  const float wanted = std::atan2(direction[plane.v], direction[plane.u]);
  const float now = std::atan2(facing[plane.v], facing[plane.u]);
  // Right-handed turn about the axis: the (u, v) order above makes the
  // angle grow with it.
  const float turn = std::remainder(wanted - now, 6.2831853f);
  // Multiplying on the left turns about the world axis, so any tilt the object already has is
  // carried along instead of being reset.
  return glm::angleAxis(turn, plane.axis) * current;
}

// Draws points in a cube until one falls inside the unit ball, then scales it to length 1. Roughly
// half the draws are accepted, so the number of values taken from engine::Random varies from call
// to call.
glm::vec3 RandomOnUnitSphere() {
  // Rejection sampling keeps the directions uniform.
  while (true) {
    const glm::vec3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                      engine::Random::Range(-1.0f, 1.0f));
    const float lengthSquared = glm::dot(p, p);
    // Points outside the ball are dropped because normalising them would favour the cube's
    // corners; points very near the centre are dropped because their length is too small to divide
    // by.
    if (lengthSquared > 1e-6f && lengthSquared <= 1.0f) return p / std::sqrt(lengthSquared);
  }
}

// Puts the object at a new random offset around its starting position on each step. The offset's
// length is magnitude times eased progress, so it grows over the case: with linear easing and
// magnitude 2 it is 1 at the halfway point.
class Shake final : public TweenCaseFunction<GameObject, glm::vec3> {
 public:
  Shake(GameObject& target, float magnitude)
      : TweenCaseFunction(target, target.GetTransform().Position()), magnitude(magnitude) {
    startValue = resultValue;
  }

  void Invoke(float) override {
    if (GameObject* target = tweenObject.Get()) {
      // The offset is added to the fixed start and not to the last position, so the steps do not
      // add up to a drift. It also means that other moves of the object are overwritten while this
      // runs.
      target->GetTransform().SetPosition(startValue + RandomOnUnitSphere() * magnitude * Interpolate(state));
    }
  }
  // Returns the object to where it stood when the case was made.
  void DefaultComplete() override {
    if (GameObject* target = tweenObject.Get()) target->GetTransform().SetPosition(startValue);
  }

 private:
  float magnitude;
};

// Chases another object at a given speed until it is close enough. Distance ends this case, not
// progress: Invoke calls Complete itself, and neither state nor easing is used.
class Follow final : public TweenCaseFunction<GameObject, glm::vec3> {
 public:
  Follow(GameObject& target, GameObject& followed, float speed, float minimumDistance)
      : TweenCaseFunction(target, followed.GetTransform().Position()),
        followed(&followed),
        speed(speed),
        minimumDistanceSquared(minimumDistance * minimumDistance) {}

  bool Validate() override { return TweenCaseFunction::Validate() && followed.Get() != nullptr; }
  void Invoke(float deltaTime) override {
    GameObject* target = tweenObject.Get();
    GameObject* leader = followed.Get();
    if (target == nullptr || leader == nullptr) return;
    const glm::vec3 from = target->GetTransform().Position();
    resultValue = leader->GetTransform().Position();
    const glm::vec3 offset = resultValue - from;
    const float distance = glm::length(offset);
    const float step = speed * deltaTime;
    // When both are already at the same point there is no direction, and dividing by the distance
    // would give NaN.
    if (distance > 0.0f) {
      // Stops at the leader when the step would reach or pass it. At speed 5 and an interval of
      // 0.02 s the step is 0.1, so from 0.06 away the object lands on the leader instead of
      // overshooting.
      target->GetTransform().SetPosition(step >= distance ? resultValue : from + offset / distance * step);
    }
    // Measured after the move, so a step that brings the object within range completes the case at
    // once. With a minimum of 0 it has to land exactly on the leader.
    const glm::vec3 left = resultValue - target->GetTransform().Position();
    if (glm::dot(left, left) <= minimumDistanceSquared) Complete();
  }
  // Leaves the object at the distance it reached instead of pulling it onto the leader.
  void DefaultComplete() override {}

 private:
  engine::Weak<GameObject> followed;
  float speed;  // units per second
  float minimumDistanceSquared;
};

}  // namespace

TweenCaseRef DOMove(engine::Transform& target, glm::vec3 value, float time, float delay, bool unscaledTime,
                    UpdateMethod tweenType) {
  return StartTransformCase<Move>(target, value, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOMove(engine::Transform& target, engine::Transform& destination, float time, float delay,
                    bool unscaledTime, UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<MoveToObject>(target.GetGameObject(), destination.GetGameObject()), time,
                         delay, unscaledTime, tweenType);
}

TweenCaseRef DOMoveX(engine::Transform& target, float value, float time, float delay, bool unscaledTime,
                     UpdateMethod tweenType) {
  return StartTransformCase<AxisCase<&PositionOf, &SetPositionOf, 0>>(target, value, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOMoveY(engine::Transform& target, float value, float time, float delay, bool unscaledTime,
                     UpdateMethod tweenType) {
  return StartTransformCase<AxisCase<&PositionOf, &SetPositionOf, 1>>(target, value, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOMoveZ(engine::Transform& target, float value, float time, float delay, bool unscaledTime,
                     UpdateMethod tweenType) {
  return StartTransformCase<AxisCase<&PositionOf, &SetPositionOf, 2>>(target, value, time, delay, unscaledTime, tweenType);
}

// The y of value is the wanted world z; the object's height is left alone.
TweenCaseRef DOMoveXZ(engine::Transform& target, glm::vec2 value, float time, float delay, bool unscaledTime,
                      UpdateMethod tweenType) {
  return StartTransformCase<MoveXZ>(target, value, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOLocalMove(engine::Transform& target, glm::vec3 value, float time, float delay, bool unscaledTime,
                         UpdateMethod tweenType) {
  return StartTransformCase<LocalMove>(target, value, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOLocalMoveX(engine::Transform& target, float value, float time, float delay, bool unscaledTime,
                          UpdateMethod tweenType) {
  return StartTransformCase<AxisCase<&LocalPositionOf, &SetLocalPositionOf, 0>>(target, value, time, delay, unscaledTime,
                                                                    tweenType);
}

TweenCaseRef DOLocalMoveY(engine::Transform& target, float value, float time, float delay, bool unscaledTime,
                          UpdateMethod tweenType) {
  return StartTransformCase<AxisCase<&LocalPositionOf, &SetLocalPositionOf, 1>>(target, value, time, delay, unscaledTime,
                                                                    tweenType);
}

TweenCaseRef DOLocalMoveZ(engine::Transform& target, float value, float time, float delay, bool unscaledTime,
                          UpdateMethod tweenType) {
  return StartTransformCase<AxisCase<&LocalPositionOf, &SetLocalPositionOf, 2>>(target, value, time, delay, unscaledTime,
                                                                    tweenType);
}

// Blends the three angles as plain numbers. From 350 to 10 degrees the object therefore turns back
// through 340 degrees and not forward through 20; use the quaternion overload when that matters.
TweenCaseRef DORotate(engine::Transform& target, glm::vec3 eulerAngles, float time, float delay, bool unscaledTime,
                      UpdateMethod tweenType) {
  return StartTransformCase<Rotate>(target, eulerAngles, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DORotate(engine::Transform& target, glm::quat rotation, float time, float delay, bool unscaledTime,
                      UpdateMethod tweenType) {
  return StartTransformCase<RotateQuaternion>(target, rotation, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOLocalRotate(engine::Transform& target, glm::vec3 eulerAngles, float time, float delay,
                           bool unscaledTime, UpdateMethod tweenType) {
  return StartTransformCase<LocalRotate>(target, eulerAngles, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOLocalRotate(engine::Transform& target, glm::quat rotation, float time, float delay,
                           bool unscaledTime, UpdateMethod tweenType) {
  return StartTransformCase<LocalRotateQuaternion>(target, rotation, time, delay, unscaledTime, tweenType);
}

// time limits how long the spin lasts and does not affect its speed, which rotationVector gives in
// degrees per second.
TweenCaseRef DORotateConstant(engine::Transform& target, glm::vec3 rotationVector, float time, float delay,
                              bool unscaledTime, UpdateMethod tweenType) {
  return StartTransformCase<RotateConstant>(target, rotationVector, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOScale(engine::Transform& target, float value, float time, float delay, bool unscaledTime,
                     UpdateMethod tweenType) {
  return StartTransformCase<Scale>(target, glm::vec3(value), time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOScale(engine::Transform& target, glm::vec3 value, float time, float delay, bool unscaledTime,
                     UpdateMethod tweenType) {
  return StartTransformCase<Scale>(target, value, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOScaleX(engine::Transform& target, float value, float time, float delay, bool unscaledTime,
                      UpdateMethod tweenType) {
  return StartTransformCase<AxisCase<&LocalScaleOf, &SetLocalScaleOf, 0>>(target, value, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOScaleY(engine::Transform& target, float value, float time, float delay, bool unscaledTime,
                      UpdateMethod tweenType) {
  return StartTransformCase<AxisCase<&LocalScaleOf, &SetLocalScaleOf, 1>>(target, value, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOScaleZ(engine::Transform& target, float value, float time, float delay, bool unscaledTime,
                      UpdateMethod tweenType) {
  return StartTransformCase<AxisCase<&LocalScaleOf, &SetLocalScaleOf, 2>>(target, value, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOPushScale(engine::Transform& target, glm::vec3 firstScale, glm::vec3 secondScale,
                         float firstScaleTime, float secondScaleTime, Ease::Type firstScaleEasing,
                         Ease::Type secondScaleEasing, float delay, bool unscaledTime, UpdateMethod tweenType) {
  auto tween = std::make_shared<PushScale>(target.GetGameObject(), firstScale, secondScale, firstScaleTime,
                                           firstScaleEasing, secondScaleEasing);
  // The duration has to be this sum, since PushScale derives the length of its second part from
  // it.
  return StartTargetCase(tween, firstScaleTime + secondScaleTime, delay, unscaledTime, tweenType);
}

TweenCaseRef DOPushScale(engine::Transform& target, float firstScale, float secondScale, float firstScaleTime,
                         float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing,
                         float delay, bool unscaledTime, UpdateMethod tweenType) {
  return DOPushScale(target, glm::vec3(firstScale), glm::vec3(secondScale), firstScaleTime, secondScaleTime,
                     firstScaleEasing, secondScaleEasing, delay, unscaledTime, tweenType);
}

// time covers the whole trip up and back, half for each. There is no update method parameter; the
// case runs in Update.
TweenCaseRef DOPingPongScale(engine::Transform& target, float minValue, float maxValue, float time,
                             Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing, float delay,
                             bool unscaledTime) {
  auto tween = std::make_shared<PingPongScale>(target.GetGameObject(), minValue, maxValue, time,
                                               positiveScaleEasing, negativeScaleEasing);
  // Must be the same time the constructor received, because the case computed its halves from that
  // one.
  return StartTargetCase(tween, time, delay, unscaledTime, UpdateMethod::Update);
}

TweenCaseRef DOBezierMove(engine::Transform& target, glm::vec3 controlPoint, glm::vec3 value, float time,
                          float delay, bool unscaledTime, UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<BezierMove>(target.GetGameObject(), controlPoint, std::nullopt, value),
                         time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOBezierMove(engine::Transform& target, glm::vec3 firstControlPoint, glm::vec3 secondControlPoint,
                          glm::vec3 value, float time, float delay, bool unscaledTime, UpdateMethod tweenType) {
  auto tween = std::make_shared<BezierMove>(target.GetGameObject(), firstControlPoint, secondControlPoint, value);
  return StartTargetCase(tween, time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOBezierMove(engine::Transform& target, glm::vec3 value, float height, float time, float delay,
                          bool unscaledTime, UpdateMethod tweenType) {
  // The control point is fixed here from the present position, the same position the case then
  // records as its start, so the arc is symmetric about its midpoint.
  return DOBezierMove(target, ArcControl(target.Position(), value, height), value, time, delay, unscaledTime,
                      tweenType);
}

TweenCaseRef DOBezierFollow(engine::Transform& target, engine::Transform& followed, float height, float time,
                            float delay, bool unscaledTime, UpdateMethod tweenType) {
  auto tween = std::make_shared<BezierFollow>(target.GetGameObject(), followed.GetGameObject(), height);
  return StartTargetCase(tween, time, delay, unscaledTime, tweenType);
}

// The final rotation is worked out once, at the call. If the object moves while it turns, the aim
// is not corrected.
TweenCaseRef DOLookAt(engine::Transform& target, glm::vec3 point, float time, float delay, bool unscaledTime,
                      UpdateMethod tweenType) {
  return StartTransformCase<RotateQuaternion>(target, LookRotation(point - target.Position(), target.Rotation()), time, delay,
                                 unscaledTime, tweenType);
}

// Also fixes its final rotation at the call, but turns about the single world axis that type
// selects.
TweenCaseRef DOLookAt2D(engine::Transform& target, glm::vec3 point, LookAtType type, float time, float delay,
                        bool unscaledTime, UpdateMethod tweenType) {
  return StartTransformCase<RotateQuaternion>(target, LookRotation2D(point - target.Position(), target.Rotation(), type), time,
                                 delay, unscaledTime, tweenType);
}

TweenCaseRef DOShake(engine::Transform& target, float magnitude, float time, float delay, bool unscaledTime,
                     UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<Shake>(target.GetGameObject(), magnitude), time, delay, unscaledTime,
                         tweenType);
}

TweenCaseRef DoFollow(engine::Transform& target, engine::Transform& followed, float speed, float minimumDistance,
                      float delay, bool unscaledTime, UpdateMethod tweenType) {
  auto tween = std::make_shared<Follow>(target.GetGameObject(), followed.GetGameObject(), speed, minimumDistance);
  // Follow has no set length, so it gets the largest float as duration and ends through its own
  // distance check.
  return StartTargetCase(tween, std::numeric_limits<float>::max(), delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
