#pragma once
// Where a plank held by one screw comes to rest. Under gravity it turns
// about the screw until its centre of mass hangs straight below it, taking
// the short way round (the way gravity pulls it first). It stops early
// against a screw that does not hold it or a plank of its own layer; planks
// of other layers pass through. Obstacles it already overlaps where it starts
// (beyond the slop of a resting contact) are disregarded, as the contact solver
// would push them apart rather than stop the swing. The swing's momentum
// and the random push the game gives a newly hanging plank are not
// modelled: a plank that overshoots swings back to the lowest free pose, and
// whoever plays on the live board re-reads the planks after each move. A
// plank let go nearly upright (Balanced) falls whichever way that push sends
// it; RestPose can follow either way round.
#include <utility>
#include <vector>

#include "game/solver/StageGeometry.h"

namespace Brakmor {

class PlankSwing {
 public:
  struct Obstacles {
    std::vector<glm::vec2> screws;
    std::vector<std::pair<int, PlankPose>> planks;
  };

  // The sweep's step, radians: fine enough that no 0.18-radius screw slips
  // between two tested poses of a plank reaching 4 units.
  static constexpr float STEP = 0.04f;
  // Within this of straight above its screw (radians), a plank's centre of
  // mass gives way to the push a newly hanging plank gets: it may fall
  // either way.
  static constexpr float BALANCE = 0.4f;

  enum class Way { Downhill, LongWayRound };

  // The turn (radians, the short way round) that brings the plank's centre
  // of mass straight below the pivot; 0 when it already hangs there or is
  // held at its centre of mass. A plank with no turn to make rests as it is,
  // whatever lies around it.
  static float TurnToHang(const StageGeometry& geometry, int plank, const PlankPose& from, glm::vec2 pivot);

  // Whether a plank let go onto this one pin is spun by the game's push to
  // wherever it happens to stop: it is held at its centre of mass, so no
  // weight brings it back, and it is not a disc holed only there, whose turn
  // changes nothing.
  static bool SpinsFreely(const StageGeometry& geometry, int plank, const PlankPose& from, glm::vec2 pivot);

  // Whether the centre of mass lies within BALANCE of straight above the pivot.
  static bool Balanced(const StageGeometry& geometry, int plank, const PlankPose& from, glm::vec2 pivot);

  // Where it stops, turning the short way round (Downhill) or the other way.
  static PlankPose RestPose(const StageGeometry& geometry, int plank, const PlankPose& from, glm::vec2 pivot,
                            const Obstacles& obstacles, Way way = Way::Downhill);
};

}  // namespace Brakmor
