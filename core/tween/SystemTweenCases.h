#pragma once
// The cases of code-defined values and waits: no scene target, always valid
// (the load-operation wait is valid while its operation exists).
#include <functional>
#include <limits>
#include <memory>

#include "core/tween/TweenCase.h"
#include "core/tween/TweenLerp.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneLoad.h"

namespace Brakmor::SystemTweenCases {

// Longest duration there is: time alone never completes such a case.
inline constexpr float INFINITE_DURATION = std::numeric_limits<float>::max();

// Does nothing; used for delayed calls, whose delay is the case's duration.
class Default final : public TweenCase {
 public:
  using TweenCase::Renew;
  bool Validate() override { return true; }
  void Invoke(float) override {}
  void DefaultComplete() override {}
};

// Completes itself in the pass whose frame counter reaches the counter at
// registration plus the offset, and then calls back.
class NextFrameCase final : public TweenCase {
 public:
  NextFrameCase(TweenCallback callback, int framesOffset);
  // Made new again for another call (see CaseRecycler).
  void Renew(TweenCallback newCallback, int newFramesOffset);
  TweenCaseRef StartTween() override;
  bool Validate() override { return true; }
  void Invoke(float) override;
  void DefaultComplete() override;

 private:
  TweenCallback callback;
  int framesOffset;
  int resultFrame = 0;
};

class Float final : public TweenCase {
 public:
  Float(float startValue, float resultValue, std::function<void(float)> callback)
      : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}
  bool Validate() override { return true; }
  void Invoke(float) override;
  void DefaultComplete() override;

 private:
  float startValue;
  float resultValue;
  std::function<void(float)> callback;
};

class ColorCase final : public TweenCase {
 public:
  ColorCase(engine::Color startValue, engine::Color resultValue, std::function<void(engine::Color)> callback)
      : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}
  bool Validate() override { return true; }
  void Invoke(float) override;
  void DefaultComplete() override;

 private:
  engine::Color startValue;
  engine::Color resultValue;
  std::function<void(engine::Color)> callback;
};

// Hands itself to the callback every step; the callback completes it.
class Condition final : public TweenCase {
 public:
  explicit Condition(std::function<void(TweenCase&)> callback) : callback(std::move(callback)) {}
  bool Validate() override { return true; }
  void Invoke(float) override;
  void DefaultComplete() override {}

 private:
  std::function<void(TweenCase&)> callback;
};

// Completes itself once a background scene load reports full progress.
class AsyncOperationTweenCase final : public TweenCase {
 public:
  explicit AsyncOperationTweenCase(std::shared_ptr<engine::SceneLoad> operation) : operation(std::move(operation)) {}
  bool Validate() override { return operation != nullptr; }
  void Invoke(float) override;
  void DefaultComplete() override {}

 private:
  std::shared_ptr<engine::SceneLoad> operation;
};

// Any value type: the action receives start, result and eased progress.
template <class Value>
class Action final : public TweenCase {
 public:
  using Callback = std::function<void(const Value&, const Value&, float)>;
  Action(Value startValue, Value resultValue, Callback action)
      : startValue(std::move(startValue)), resultValue(std::move(resultValue)), action(std::move(action)) {}
  bool Validate() override { return true; }
  void Invoke(float) override { action(startValue, resultValue, Interpolate(state)); }
  void DefaultComplete() override { action(startValue, resultValue, 1.0f); }

 private:
  Value startValue;
  Value resultValue;
  Callback action;
};

template <class Value>
TweenCaseRef DOAction(Value startValue, Value resultValue, float time, typename Action<Value>::Callback action,
                      float delay = 0.0f, bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update) {
  auto tween = std::make_shared<Action<Value>>(std::move(startValue), std::move(resultValue), std::move(action));
  tween->SetDelay(delay);
  tween->SetDuration(time);
  tween->SetUnscaledMode(unscaledTime);
  tween->SetUpdateMethod(tweenType);
  return tween->StartTween();
}

// Calls back once the load operation is done (real time: loading runs while
// the game may be paused).
TweenCaseRef OnCompleted(std::shared_ptr<engine::SceneLoad> operation, TweenCallback callback);

}  // namespace Brakmor::SystemTweenCases
