/*
 * Runs the steps of tweens that feed callbacks or wait for an event instead of moving an object.
 * The value cases hand an interpolated value to their callback on each step and the exact result
 * at completion, while the frame and load waits have an unlimited duration and call Complete
 * themselves.
 */
#include "core/tween/SystemTweenCases.h"

#include "core/tween/Tween.h"

namespace Brakmor::SystemTweenCases {

NextFrameCase::NextFrameCase(TweenCallback callback, int framesOffset)
    : callback(std::move(callback)), framesOffset(framesOffset) {
  duration = INFINITE_DURATION;
}

void NextFrameCase::Renew(TweenCallback newCallback, int newFramesOffset) {
  TweenCase::Renew();
  callback = std::move(newCallback);
  framesOffset = newFramesOffset;
  resultFrame = 0;
  duration = INFINITE_DURATION;
}

TweenCaseRef NextFrameCase::StartTween() {
  // Counted on the clock of updateMethod, so that must be set before starting: at count 100 with
  // offset 2, Invoke completes on the first step that sees 102 or more.
  resultFrame = Tween::FramesCount(updateMethod) + framesOffset;
  return TweenCase::StartTween();
}

void NextFrameCase::Invoke(float) {
  if (resultFrame <= Tween::FramesCount(updateMethod)) Complete();
}

void NextFrameCase::DefaultComplete() {
  if (callback) callback();
}

void Float::Invoke(float) {
  if (callback) callback(TweenLerp(startValue, resultValue, Interpolate(state)));
}

void Float::DefaultComplete() {
  if (callback) callback(resultValue);
}

void ColorCase::Invoke(float) {
  if (callback) callback(TweenLerp(startValue, resultValue, Interpolate(state)));
}

void ColorCase::DefaultComplete() {
  if (callback) callback(resultValue);
}

void Condition::Invoke(float) {
  if (callback) callback(*this);
}

void AsyncOperationTweenCase::Invoke(float) {
  if (operation->Progress() >= 1.0f) Complete();
}

TweenCaseRef OnCompleted(std::shared_ptr<engine::SceneLoad> operation, TweenCallback callback) {
  auto tween = std::make_shared<AsyncOperationTweenCase>(std::move(operation));
  tween->SetUnscaledMode(true);
  tween->SetDuration(INFINITE_DURATION);
  // Attached before the start, so a load that has already finished still reports back.
  tween->OnComplete(std::move(callback));
  return tween->StartTween();
}

}  // namespace Brakmor::SystemTweenCases
