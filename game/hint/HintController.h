#pragma once
// The hint: the next move of a way out from the board as it lies now. The
// hint button asks (Request); the board is read once it is at rest (planks
// as they hang, screws and holes as they are), and the solver plans from
// that copy on a worker thread, or a slice of boards a frame where there is
// no thread to spare, so no frame waits for it. Once a way out is
// found the hint is paid for (coins, or a rewarded video when the player
// has too few; the first one is the lesson's gift) and shown: the screw to
// move glows in pulses with the tutorials' hand on it, then, once that
// screw is picked up, the hand moves to the hole it goes to. It shows until
// that move is made or the player does something else (picks another
// screw, puts it back down, picks a booster) or a popup opens. A hint paid
// for stays the player's while its board stands: it shows again once the
// popup closes, or free when asked again, until its move is made or the
// board changes (a screw moved, a plank gone, the stage or the level left).
// A hint asked for after the move follows the same way on while the board
// lies as foreseen. A board with no way out says so and offers the stage
// replay, charging nothing.
//
// Whatever was read from the board is dropped when the stage is taken down
// or built again, the level ends or the page goes: the worker only ever
// holds its own copy of the board, and an abandoned plan is let finish in
// the background and thrown away.
//
// One component exists in the game scene.
#include <cstddef>
#include <future>
#include <optional>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "game/autoplay/LiveBoard.h"
#include "game/autoplay/MoveChoice.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/ScrewBehavior.h"

namespace Brakmor {

class HintController final : public engine::Component {
 public:
  static constexpr const char* NO_WAY_OUT = "No way out from here";
  // Pulses of the hinted screw's glow per second.
  static constexpr float PULSE_RATE = 1.6f;
  // With the hinted screw up, the target covered this long while the board
  // is at rest (a plank the reading took for still was not): the hint puts
  // the screw down and plans again without that move, at no new charge.
  static constexpr float COVERED_HOLD = 0.1f;  // seconds of game time

  enum class Phase {
    None,
    AwaitingRest,  // asked for; the board has not come to rest yet
    Planning,      // the worker is planning
    Paying,        // a way out is found; the rewarded video pays for it
    PointingAtScrew,
    PointingAtHole,
    Kept,  // paid for, not shown: the board has not changed since
  };
  enum class Charge { None, Coins, Video, Lesson };

  static HintController* Instance();
  // Whether the hint button shows at displayed level `levelIndex` (0-based):
  // from the level where the first booster unlocks.
  static bool AvailableAt(int levelIndex);

  // The hint button was tapped. Refused (false) while the level is not in
  // play or a tutorial or popup has the board; a hint under way stays.
  bool Request();
  // Boards the search looks at (each with every move from it) per frame
  // when it plans in slices: under 4 ms of work natively on the slowest
  // shipped board, whose plan then takes about 15 frames.
  static constexpr std::size_t SLICE_BOARDS = 120;
  // Plans on a worker thread (the default), or in slices of the frames: in
  // the browser build, which has one thread, and headless, where the fixed
  // frame step goes far faster than real time, so that a worker's
  // wall-clock time would be many seconds of game time, and differ between runs.
  void SetPlansInBackground(bool value) { plansInBackground = value; }

  Phase CurrentPhase() const { return phase; }
  bool IsShown() const { return phase == Phase::PointingAtScrew || phase == Phase::PointingAtHole; }
  // Asked for more than a frame ago and not yet found: the button shows it is busy.
  bool IsBusy() const;
  // How the hint being shown (or paid for) was charged.
  Charge ChargedBy() const { return charge; }
  // The last hint asked for found the board locked.
  bool FoundNoWayOut() const { return noWayOut; }
  ScrewBehavior* Screw() const { return screw.Get(); }
  BaseHoleBehavior* Hole() const { return hole.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The board the hint was asked on is still the one in play.
  bool SameBoard() const;
  bool BoardReady() const;
  void StartPlanning();
  void Planned(MoveChoice choice);
  void Pay();
  void Show();
  void FollowSelection();
  // The shown hint goes out of sight but stays paid for; `untilPopupCloses`:
  // it shows again by itself once no popup covers the board.
  void Keep(bool untilPopupCloses);
  // The kept hint shows again, free, if its board has not changed since it
  // was read; otherwise it is over.
  void ShowAgain();
  void HideShown();
  // The screw is up over a covered target: plan again without the move.
  void TargetStaysCovered();
  // The hint is over; `moveMade`: its move went in, so the rest of its plan
  // may serve the next hint.
  void End(bool moveMade = false);
  void AbandonPlan();

  bool plansInBackground = true;
  Phase phase = Phase::None;
  Charge charge = Charge::None;
  bool noWayOut = false;
  int askedFrame = 0;
  // Where the hint was asked: the level and the stage build.
  int level = -1;
  int build = -1;
  // The reading planned from, its plan and what the first move should leave.
  std::optional<LiveBoard> reading;
  std::future<MoveChoice> plan;
  // The plan made in slices: the board, what the game allows there, the search.
  struct SlicedPlan {
    BoardState board;
    MoveOptions options;
    StageSearch search;
  };
  std::optional<SlicedPlan> sliced;
  std::vector<std::future<MoveChoice>> abandoned;
  BoardMove move;
  // Moves of this stage build whose target was found covered, until a move goes in.
  std::vector<BoardMove> setAside;
  std::optional<float> coveredSince;
  // Paid for already: a hint planned again or shown again costs nothing more.
  bool paid = false;
  bool showsAgainWhenUncovered = false;
  std::vector<BoardMove> restOfPlan;
  std::optional<BoardState> foreseen;
  // The stage build restOfPlan belongs to.
  int planBuild = -1;
  engine::Weak<ScrewBehavior> screw;
  engine::Weak<BaseHoleBehavior> hole;
};

}  // namespace Brakmor
