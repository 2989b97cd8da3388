#pragma once
// The level controller as the board sees it: a plank that has left the board
// reports itself here, once. Counting towards stage and level completion is
// the level loop's; until it lands this keeps only the count, so the board's
// reports can be observed.
namespace Brakmor {

class LevelController {
 public:
  // A plank of the current stage has left the board.
  static void UpdateDestroyedPlanks();
  static int DestroyedPlanksCounter();
  // Starts the count over (a new level; each test).
  static void ResetDestroyedPlanks();
};

}  // namespace Brakmor
