#pragma once
// The booster bar of the game page as the level flow and the boosters tell
// it about levels, counts and uses. A thin stand-in until the booster bar
// lands: it shows nothing yet, so there is nothing to update.

namespace Brakmor {

class PUBehavior;

class PUUIController {
 public:
  // `levelNumber` is 1-based.
  static void OnLevelStarted(int /*levelNumber*/) {}
  static void OnLevelFinished() {}
  // Counts changed (add, purchase, set, reset).
  static void RedrawPanels() {}
  // A booster was used: the bar redraws and shows its floating message.
  static void OnPowerUpUsed(PUBehavior& /*powerUpBehavior*/) {}
};

}  // namespace Brakmor
