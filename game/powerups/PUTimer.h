#pragma once
// One running freeze: it began at a point of scaled game time and calls
// its end back after `duration` seconds of scaled time, unless disabled first.
#include <string>

#include "core/tween/TweenCase.h"

namespace Brakmor {

class PUTimer {
 public:
  PUTimer(float duration, TweenCallback onCompleted);
  PUTimer(const PUTimer&) = delete;
  PUTimer& operator=(const PUTimer&) = delete;

  // Stops the freeze early: the end is never called back.
  void Disable();

  // The elapsed share of the freeze: 0 at its start, 1 at its end.
  float State() const;
  // The seconds left, rounded to a whole number ("10" at the start).
  std::string Seconds() const;
  float SecondsLeft() const;
  bool IsActive() const { return isActive; }

 private:
  float duration;
  float startTime;
  TweenCaseRef delayTweenCase;
  bool isActive = true;
};

}  // namespace Brakmor
