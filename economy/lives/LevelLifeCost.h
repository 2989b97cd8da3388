#pragma once
// The life a level costs. Starting a level takes it a moment after the tap
// (the menu's counter is under the loading overlay by then); quitting the
// level takes one only when the lives are full again. A quit that comes
// while the start's life is still to be taken pays that life instead, so one
// start and its quit never cost more than one life.
#include "core/tween/TweenCase.h"

namespace Brakmor {

class LevelLifeCost {
 public:
  // Takes a life `delaySeconds` of game time from now.
  static void ChargeStart(float delaySeconds);
  // The cost of quitting the level that was started.
  static void ChargeQuit();
  // Whether ChargeQuit now would take a life (never during infinite lives).
  static bool QuitCostsALife();

 private:
  static TweenCaseRef& PendingStart();
};

}  // namespace Brakmor
