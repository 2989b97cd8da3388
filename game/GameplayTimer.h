#pragma once
// The countdown of a stage. The level controller ticks it every frame with
// scaled time; it stops at zero and announces that once. `IsActive` is one
// flag shared by several writers (pause, freeze booster, tutorials): the
// last write decides whether the clock runs.
#include "core/common/SimpleCallback.h"
#include "core/common/TimeSpan.h"
#include "engine/events/Event.h"

namespace Brakmor {

class GameplayTimer {
 public:
  using TimeSpanCallback = engine::Event<TimeSpan>;

  float MaxTime() const { return maxTime; }
  void SetMaxTime(float seconds) { maxTime = seconds; }
  float CurrentTime() const { return currentTime; }
  TimeSpan CurrentTimeSpan() const { return currentTimeSpan; }
  bool IsActive() const { return isActive; }
  void SetIsActive(bool active) { isActive = active; }

  void Begin();
  void Tick();
  void Pause() { isActive = false; }
  void Resume() { isActive = true; }
  void Reset();

  SimpleCallback OnTimerFinished;
  // Raised whenever the seconds field of the time left changes.
  TimeSpanCallback OnTimeSpanChanged;

 private:
  float maxTime = 0.0f;
  float currentTime = 0.0f;
  TimeSpan currentTimeSpan;
  bool isActive = false;
};

}  // namespace Brakmor
