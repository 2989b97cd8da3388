#pragma once
// One moment of a stage as the solver sees it: which board holes hold a
// screw, and per plank whether it is still on the board, its pose and which
// of its holes are pinned (by the screw in which board hole). Moves follow
// the game's rules:
// - a screw may go to a free board hole when every plank touching the
//   hole's disc has exactly one of its holes touching that disc, and those
//   holes and the board hole all lie within the binding distance of the
//   frontmost of them (higher layers lie in front); a free hole no plank
//   touches always takes a screw, one that a screw's collider touches never;
// - the moved screw releases its old holes first, then pins the lined-up
//   holes; a plank hanging on one other screw is first turned about it so
//   the new hole sits exactly under the screw;
// - then a plank without pins falls off the board, one with one pin swings
//   to its rest pose (PlankSwing), one with two or more stays where it is;
//   a plank stopped short by a screw or a plank of its layer swings on when
//   that obstacle leaves or moves;
// - a plank let go nearly upright falls whichever way the game's push sends
//   it: where the two ways end differently, the board counts a gamble (the
//   model follows the short way round); so does a plank let go onto one pin
//   at its centre of mass, which that push spins to wherever it stops (the
//   model leaves it as it lay).
// Screws carry no identity: a move names the board holes it goes from and to.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/solver/BoardInput.h"
#include "game/solver/StageGeometry.h"

namespace Brakmor {

struct BoardMove {
  int from = -1;  // board hole index of the screw
  int to = -1;    // board hole index of the target
  bool operator==(const BoardMove&) const = default;
};

class BoardState {
 public:
  static constexpr int NO_PIN = BoardInput::NO_PIN;

  struct Plank {
    bool onBoard = true;
    // Hanging on one screw but stopped short of straight down by an obstacle.
    bool blocked = false;
    PlankPose pose;
  };

  // Pins each plank's holes as the input gives them, or else every plank hole
  // within the binding distance of a screw (the first such hole of each
  // plank per screw, as screws take them); lets planks without a pin fall
  // and, unless the input lies at rest already, planks on one pin swing to
  // rest.
  explicit BoardState(const BoardInput& input);

  const StageGeometry& Geometry() const { return *geometry; }
  const std::vector<bool>& Occupied() const { return occupied; }
  const std::vector<Plank>& Planks() const { return planks; }
  int PlanksLeft() const;
  bool IsCleared() const { return PlanksLeft() == 0; }
  // Moves so far that let a plank go nearly upright with two ways to fall.
  int Gambles() const { return gambles; }
  int PinCount(int plank) const;
  // A lower bound on the moves left: every screw that still pins a plank has
  // to move at least once, and one move moves one screw. A move lowers it by
  // at most one (only the moved screw can stop pinning: planks fall only once
  // no screw pins them), so a search guided by it reaches the first clear
  // board the shortest way.
  int ScrewsStillPinning() const;
  // Per hole of the plank: the board hole whose screw pins it, or NO_PIN.
  std::span<const int> Pins(int plank) const;

  bool CanMove(BoardMove move) const;
  std::vector<BoardMove> LegalMoves() const;
  // The board after a legal move (CanMove), settled.
  BoardState Apply(BoardMove move) const;

  // Equal for boards that play the same: occupancy, planks left, pins and
  // poses (to a hundredth of a unit and a quarter of a degree).
  std::uint64_t Key() const;
  // Whether `other`, a board of the same stage, lies as this one does: the
  // same screws, the same planks on the board with the same pins, every
  // plank within poseSlack of its place and angleSlack (radians) of its
  // turn. A plan made from one holds for the other.
  bool LiesLike(const BoardState& other, float poseSlack = POSE_SLACK, float angleSlack = ANGLE_SLACK) const;
  static constexpr float POSE_SLACK = 0.03f;
  static constexpr float ANGLE_SLACK = 0.03f;  // radians

  // The board in few bytes, for keeping many of them (a search's boards
  // waiting to be looked at): PackedSize() bytes, the same for every board
  // of a stage, that Unpack turns back into exactly this board.
  size_t PackedSize() const;
  void Pack(std::uint8_t* out) const;
  // Becomes the packed board, which must be of this board's stage.
  void Unpack(const std::uint8_t* in);

 private:
  // A plank touching the target's disc and its hole there.
  struct Cover {
    int plank;
    int hole;
  };
  // The covers of a free board hole, or false when no screw can go in.
  bool CoversOf(int target, std::vector<Cover>& covers) const;
  std::span<int> PinsOf(int plank);
  // Lets planks whose pins changed (`dirty`) fall or swing, and blocked
  // planks near the screw that left `freedHole` (or -1) swing on; a plank
  // that falls or swings wakes the blocked planks of its layer, until the
  // board is still.
  void Settle(std::vector<bool>& dirty, int freedHole);
  void WakeBlockedBeside(int moved, std::vector<bool>& dirty) const;
  // `letGo`: its pins just changed, so the game pushes it one way or the other.
  void SwingToRest(int plank, bool letGo);
  int PivotOf(int plank) const;

  std::shared_ptr<const StageGeometry> geometry;
  std::vector<bool> occupied;
  std::vector<Plank> planks;
  // Every plank's holes in plank order (StageGeometry::Plank::firstHole).
  std::vector<int> pins;
  int gambles = 0;
};

}  // namespace Brakmor
