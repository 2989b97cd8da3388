#pragma once
// The board of the stage being played, read from its objects as they are
// now: every board hole with its world position and whether a screw sits in
// it, every plank still on the board with its current pose (a plank that
// swung on one screw is read where it hangs, not where the stage put it)
// with the board hole whose screw holds each of its holes, and the radii the
// live objects test coverage with. A planned move's board hole indices map
// back to the screw in its `from` hole and the hole object `to`.
//
// A reading is valid until the stage changes; it keeps no object alive.
#include <vector>

#include "game/board/BaseHoleBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/board/StageLoader.h"
#include "game/solver/BoardInput.h"

namespace Brakmor {

class LiveBoard {
 public:
  // A plank moving slower than these counts as still (board units/s, degrees/s).
  static constexpr float REST_SPEED = 0.05f;
  static constexpr float REST_ANGULAR_SPEED = 2.0f;
  // Board units around a hole's disc that a moving plank must keep clear of for a tap.
  static constexpr float SWING_MARGIN = 0.3f;

  explicit LiveBoard(const StageLoader& loader);

  const BoardInput& Input() const { return input; }
  int PlanksOnBoard() const { return static_cast<int>(input.planks.size()); }
  // The screw sitting in board hole `boardHole`, or nullptr.
  ScrewBehavior* ScrewIn(int boardHole) const;
  BaseHoleBehavior* Hole(int boardHole) const;

  // Nothing on the stage moves that a plan depends on: no screw slides
  // between holes and every plank a screw holds is still (a plank on one
  // screw settles within seconds); a falling plank is already off the board.
  static bool IsAtRest(const StageLoader& loader);
  // A tap on `hole` would take the selected screw now, and no moving plank
  // is near enough its disc to come over it before the tap lands.
  static bool TakesScrewNow(const BaseHoleBehavior& hole);
  // Per board hole of the reading: free, and a tap there would take the picked-up screw now.
  std::vector<bool> HolesTakingScrewNow() const;

 private:
  BoardInput input;
  std::vector<BaseHoleBehavior*> holes;
  std::vector<ScrewBehavior*> screwInHole;  // per board hole
};

}  // namespace Brakmor
