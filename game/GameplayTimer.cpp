/*
 * Counts down from maxTime: Begin arms the clock, Tick subtracts the frame's time and reports
 * changed seconds, and Reset refills it without starting it.
 */
#include "game/GameplayTimer.h"

#include "engine/time/Time.h"

namespace Brakmor {

void GameplayTimer::Begin() {
  currentTime = maxTime;
  isActive = true;
  currentTimeSpan = TimeSpan::FromSeconds(maxTime);
}

void GameplayTimer::Reset() {
  isActive = false;
  currentTime = maxTime;
  currentTimeSpan = TimeSpan::FromSeconds(maxTime);
}

void GameplayTimer::Tick() {
  if (!isActive) return;
  currentTime -= engine::Time::DeltaTime();
  if (currentTime > 0.0f) {
    const int previousSeconds = currentTimeSpan.Seconds();
    currentTimeSpan = TimeSpan::FromSeconds(currentTime);
    if (currentTimeSpan.Seconds() != previousSeconds) OnTimeSpanChanged.Invoke(currentTimeSpan);
    return;
  }
  // The state is settled before listeners run, so a Begin called from one of them stays in force.
  isActive = false;
  currentTime = 0.0f;
  currentTimeSpan = {};
  OnTimerFinished.Invoke();
}

}  // namespace Brakmor
