/*
 * Turns each kind of co_await into a RoutineWait stored in the promise, and later tests that
 * record against the frame count and the clocks. The await_transform overloads suspend the body
 * after storing the wait; Ready reads it back. Resume does not check the wait itself, so Ready has
 * to be asked first.
 */
#include "engine/routines/Routine.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // Nothing is thrown to callers: the routine ends and the error is logged.
  Log::Error("[Routine]: a routine ended with an exception");
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = {RoutineWait::Kind::NextFrame, Time::FrameCount(), 0.0f, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  // The deadline is fixed as the wait begins: 0.5 seconds awaited at game time 10 gives 10.5.
  wait = {RoutineWait::Kind::GameTime, Time::FrameCount(), Time::GameTime() + w.seconds, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSecondsRealtime w) {
  wait = {RoutineWait::Kind::RealTime, Time::FrameCount(), Time::RealtimeSinceStartup() + w.seconds, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = {RoutineWait::Kind::Condition, Time::FrameCount(), 0.0f, std::move(w.condition)};
  return {};
}

bool Routine::Ready() const {
  if (Done()) return false;
  // A routine not yet resumed still holds the default wait, NextFrame with frame 0, so it is ready
  // once the frame count passes 0.
  const RoutineWait& w = handle.promise().wait;
  // Every wait lasts at least until the next frame.
  if (Time::FrameCount() <= w.frame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameTime: return Time::GameTime() >= w.until;
    case RoutineWait::Kind::RealTime: return Time::RealtimeSinceStartup() >= w.until;
    // Calling an empty std::function throws, so a wait without a condition counts as over.
    case RoutineWait::Kind::Condition: return !w.condition || w.condition();
  }
  return true;
}

}  // namespace engine
