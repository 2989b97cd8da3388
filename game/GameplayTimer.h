#pragma once
// The countdown of a stage. The level controller ticks it every frame with
// scaled time; it stops at zero and announces that once.
//
// Starting and stopping (Begin, Reset, expiry, a tutorial's stop) are the
// stage's; on top of that, whatever covers the board or freezes the clock
// holds it: the pause page, the replay-stage offer, the freeze booster, a
// full-screen ad, the game out of focus. Each holder holds and releases on its own, so one that
// lets go never starts a clock another still holds, and a hold lasts across
// a stage's start until its holder releases it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/SimpleCallback.h"
#include "core/common/TimeSpan.h"
#include "engine/events/Event.h"
#include "engine/json/EnumNames.h"
#include "engine/json/Fields.h"

namespace Brakmor {

enum class TimerHold : std::uint8_t { Pause, ReplayOffer, Freeze, FullScreenAd, FocusLost };

}  // namespace Brakmor

template <>
struct engine::EnumNames<Brakmor::TimerHold> {
  static constexpr std::array names{"Pause", "ReplayOffer", "Freeze", "FullScreenAd", "FocusLost"};
};

namespace Brakmor {

class GameplayTimer {
 public:
  using TimeSpanCallback = engine::Event<TimeSpan>;

  // The countdowns content may give a stage, in seconds: under ten a
  // player has barely taken in the board when it ends (the shortest
  // shipped countdown is 22 s); an hour is beyond any level.
  static constexpr engine::Limits CONTENT_SECONDS{10, 3600};

  float MaxTime() const { return maxTime; }
  void SetMaxTime(float seconds) { maxTime = seconds; }
  float CurrentTime() const { return currentTime; }
  TimeSpan CurrentTimeSpan() const { return currentTimeSpan; }
  // The clock runs: started and held by no one.
  bool IsActive() const { return isStarted && holds == 0; }
  // Starts or stops the stage's clock, whatever holds it.
  void SetIsActive(bool active) { isStarted = active; }

  void Begin();
  void Tick();
  void Reset();

  // Holding twice is holding once; letting go of what is not held does nothing.
  void SetHeld(TimerHold holder, bool held);
  bool IsHeldBy(TimerHold holder) const;
  // The holders now by name, in declaration order.
  std::vector<std::string> Holders() const;

  SimpleCallback OnTimerFinished;
  // Raised whenever the seconds field of the time left changes.
  TimeSpanCallback OnTimeSpanChanged;

 private:
  static std::uint8_t Bit(TimerHold holder) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(holder)); }

  float maxTime = 0.0f;
  float currentTime = 0.0f;
  TimeSpan currentTimeSpan;
  bool isStarted = false;
  std::uint8_t holds = 0;
};

}  // namespace Brakmor
