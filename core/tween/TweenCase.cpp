/*
 * Keeps the progress, flags and callbacks of one case, while TweenList decides when they advance.
 * The chained setters store settings and return a shared pointer to the same case. StartTween then
 * hands it to the list chosen by updateMethod, whose pass calls UpdateState. Kill and Complete
 * leave the slot alone; a pass over the list does the rest.
 */
#include "core/tween/TweenCase.h"

#include "core/tween/AnimationCurveEasingFunction.h"
#include "core/tween/Tween.h"

namespace Brakmor {

TweenCase::TweenCase() : easeFunction(Ease::GetFunction(Ease::Type::Linear)) {}

// Resets the fields without telling the list, so the case must no longer hold a slot: its index
// would be lost while the slot still pointed here.
void TweenCase::Renew() {
  activeID = -1;
  isActive = false;
  currentDelay = 0.0f;
  delay = 0.0f;
  state = 0.0f;
  updateMethod = UpdateMethod::Update;
  duration = 0.0f;
  isPaused = false;
  isUnscaled = false;
  isCompleted = false;
  isKilling = false;
  easeFunction = Ease::GetFunction(Ease::Type::Linear);
  tweenCompleted.Clear();
  parentObject.Reset();
  callbackData.clear();
}

TweenCaseRef TweenCase::StartTween() {
  TweenCaseRef self = weak_from_this().lock();
  if (self && activeID < 0 && !isKilling) Tween::AddTween(self, updateMethod);
  return self;
}

TweenCaseRef TweenCase::SetEasing(Ease::Type type) {
  easeFunction = Ease::GetFunction(type);
  return weak_from_this().lock();
}

TweenCaseRef TweenCase::SetCurveEasing(const AnimationCurve& curve) {
  easeFunction = std::make_shared<AnimationCurveEasingFunction>(curve);
  return weak_from_this().lock();
}

TweenCaseRef TweenCase::SetCustomEasing(std::shared_ptr<const IEasingFunction> function) {
  if (function) easeFunction = std::move(function);
  return weak_from_this().lock();
}

TweenCaseRef TweenCase::SetDelay(float seconds) {
  delay = seconds;
  // The wait starts over, even if part of an earlier delay has already passed.
  currentDelay = 0.0f;
  return weak_from_this().lock();
}

TweenCaseRef TweenCase::SetDuration(float seconds) {
  duration = seconds;
  return weak_from_this().lock();
}

TweenCaseRef TweenCase::SetUnscaledMode(bool unscaled) {
  isUnscaled = unscaled;
  return weak_from_this().lock();
}

TweenCaseRef TweenCase::SetUpdateMethod(UpdateMethod method) {
  if (activeID < 0) updateMethod = method;
  return weak_from_this().lock();
}

TweenCaseRef TweenCase::OnComplete(TweenCallback callback) {
  tweenCompleted.Add(std::move(callback));
  return weak_from_this().lock();
}

TweenCaseRef TweenCase::OnTimeReached(float t, TweenCallback callback) {
  callbackData.push_back({std::move(callback), t});
  return weak_from_this().lock();
}

TweenCaseRef TweenCase::Pause() {
  isPaused = true;
  return weak_from_this().lock();
}

TweenCaseRef TweenCase::Resume() {
  isPaused = false;
  return weak_from_this().lock();
}

TweenCaseRef TweenCase::Reset() {
  state = 0.0f;
  return weak_from_this().lock();
}

void TweenCase::Kill() {
  if (isKilling) return;
  isActive = false;
  isKilling = true;
  // A case without a slot (never started, or its list was emptied) has
  // nothing to give back.
  if (activeID >= 0) Tween::MarkKilled(weak_from_this().lock());
}

// The pass skips paused cases, so the pause is lifted to let the final step happen. A delay still
// running is not waited out, because the pass checks isCompleted whether or not the case was
// waiting.
void TweenCase::Complete() {
  isPaused = false;
  state = 1.0f;
  isCompleted = true;
}

void TweenCase::UpdateState(float deltaTime) {
  // Written so that 0 / 0 (a zero-length case on a zero-length frame) also
  // counts as a whole step instead of poisoning the progress.
  const float step = deltaTime / duration;
  // With duration 2, a delta of 0.5 adds 0.25; a delta of 5 gives 2.5, cut to 1, so a state of
  // 0.25 ends at 1.25.
  state += step < 1.0f ? step : 1.0f;
  if (state >= 1.0f) {
    isCompleted = true;
    return;
  }
  // A callback may add progress points; index so the walk survives that.
  for (size_t i = 0; i < callbackData.size();) {
    if (callbackData[i].t <= state) {
      // Moved out and erased before the call, since a callback that adds a point may reallocate
      // the vector. The index stays because the next entry slides into it.
      TweenCallback callback = std::move(callbackData[i].callback);
      callbackData.erase(callbackData.begin() + static_cast<std::ptrdiff_t>(i));
      if (callback) callback();
    } else {
      ++i;
    }
  }
}

}  // namespace Brakmor
