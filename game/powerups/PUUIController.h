#pragma once
// The booster bar of the game page as the level flow tells it about levels.
// A thin stand-in until the booster bar lands: it shows nothing yet, so
// there is nothing to update.

namespace Brakmor {

class PUUIController {
 public:
  // `levelNumber` is 1-based.
  static void OnLevelStarted(int /*levelNumber*/) {}
  static void OnLevelFinished() {}
};

}  // namespace Brakmor
