#pragma once
// The timer-freeze booster's tutorial. The booster acts the moment its
// button is tapped, so there is one step: the lit button; tapping it
// freezes the countdown and ends the tutorial. The countdown is not held,
// and with the countdown switched off in the game settings the tutorial
// never starts (the booster has nothing to freeze).
#include "game/tutorial/BoosterTutorial.h"

namespace Brakmor {

class PUTimerTutorial final : public BoosterTutorial {
 public:
  static constexpr PUType POWER_UP_TYPE = PUType::Timer;

  PUTimerTutorial() : BoosterTutorial(TutorialID::PUTimer, POWER_UP_TYPE, "Use this booster to<br>freeze the timer.") {}

  void StartTutorial() override;

 protected:
  void OnPUUnlocked(PUType type) override;
  void OnPUUsed(PUType type) override;
};

}  // namespace Brakmor
