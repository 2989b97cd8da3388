/*
 * Derives its readings from the scaled game clock and the moment of construction, so nothing is
 * counted down per frame; the end callback comes from a separate delayed call of the same length.
 */
#include "game/powerups/PUTimer.h"

#include <cmath>

#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "engine/time/Time.h"

namespace Brakmor {

PUTimer::PUTimer(float duration, TweenCallback onCompleted)
    : duration(duration),
      startTime(engine::Time::GameTime()),
      delayTweenCase(Tween::DelayedCall(duration, std::move(onCompleted))) {}

void PUTimer::Disable() {
  isActive = false;
  TweenExtensions::KillActive(delayTweenCase);
}

// Not clamped: with a duration of 10, 4 seconds in gives 0.4, and a reading 12 seconds in gives
// 1.2.
float PUTimer::State() const { return (engine::Time::GameTime() - startTime) / duration; }

float PUTimer::SecondsLeft() const { return duration - (engine::Time::GameTime() - startTime); }

std::string PUTimer::Seconds() const {
  // Whole seconds, halves away from zero; never "-0".
  const long rounded = std::lround(SecondsLeft());
  return std::to_string(rounded == 0 ? 0L : rounded);
}

}  // namespace Brakmor
