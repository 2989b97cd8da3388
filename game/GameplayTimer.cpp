/*
 * Counts a stage's time down and reports it through two events. Whether the stage's clock is
 * started and who holds it are kept apart: holders are bits of one mask, and time passes only when
 * the clock is started and the mask is empty.
 */
#include "game/GameplayTimer.h"

#include "engine/time/Time.h"

namespace Brakmor {

void GameplayTimer::Begin() {
  currentTime = maxTime;
  isStarted = true;
  currentTimeSpan = TimeSpan::FromSeconds(maxTime);
}

void GameplayTimer::Reset() {
  isStarted = false;
  currentTime = maxTime;
  currentTimeSpan = TimeSpan::FromSeconds(maxTime);
}

void GameplayTimer::Tick() {
  if (!IsActive()) return;
  currentTime -= engine::Time::DeltaTime();
  if (currentTime > 0.0f) {
    // Compares whole seconds so that listeners are not called every frame.
    const int previousSeconds = currentTimeSpan.Seconds();
    currentTimeSpan = TimeSpan::FromSeconds(currentTime);
    if (currentTimeSpan.Seconds() != previousSeconds) OnTimeSpanChanged.Invoke(currentTimeSpan);
    return;
  }
  // The state is settled before the event, so a handler may call Begin without having its restart
  // undone.
  isStarted = false;
  currentTime = 0.0f;
  currentTimeSpan = {};
  OnTimerFinished.Invoke();
}

void GameplayTimer::SetHeld(TimerHold holder, bool held) {
  if (held) {
    holds |= Bit(holder);
  } else {
    holds &= static_cast<std::uint8_t>(~Bit(holder));
  }
}

bool GameplayTimer::IsHeldBy(TimerHold holder) const { return (holds & Bit(holder)) != 0; }

std::vector<std::string> GameplayTimer::Holders() const {
  std::vector<std::string> names;
  const auto& all = engine::EnumNames<TimerHold>::names;
  for (size_t i = 0; i < all.size(); ++i) {
    if (IsHeldBy(static_cast<TimerHold>(i))) names.emplace_back(all[i]);
  }
  return names;
}

}  // namespace Brakmor
