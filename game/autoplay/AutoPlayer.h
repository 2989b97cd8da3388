#pragma once
// Plays a range of levels the way a player does, for checks and demos. For
// each move it waits until the board has come to rest, reads the live board
// (LiveBoard), chooses a move from there (MoveChoice: the first of the
// cheapest plan, or one the game takes now when it would refuse that), and
// plays it as two taps through the pointer: on the screw, then on the
// target hole. It reads the board again after every move and plans afresh
// unless it lies as the plan foresaw (give or take the last small swings of
// a plank), so a plank that swung somewhere else than a prediction would
// say is taken as it really lies.
// The tap on the target hole waits for a moment it is clear; a board that
// comes to rest again with the target covered (a plank that only seemed
// still) has the screw put back down and is read again, with that move set
// aside until a move goes in.
// Stage changes are waited out; at level complete the next level is started
// with the complete page's continue button.
//
// The level's real rules apply: its countdown runs, and a level that runs
// out of time fails. A failed level is reported and the next one of the
// range is started directly (the game flow's LoadLevel).
//
// Following hints, each move is the one the game's hint shows instead: the
// autoplayer gives the hint's price in coins, taps the hint button's way in
// (HintController::Request), waits for the hint and taps the screw and the
// hole it points at, checking that the hint moves on to the hole once the
// screw is up. A hint that finds no way out fails the level.
//
// Times are game time. One autoplayer runs in the game scene at a time.
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/random/Random.h"
#include "game/autoplay/LevelOutcome.h"
#include "game/autoplay/LiveBoard.h"
#include "game/autoplay/MoveChoice.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/solver/BoardState.h"

namespace Brakmor {

class AutoPlayer final : public engine::Component {
 public:
  // A level not finished after this much game time fails.
  static constexpr float LEVEL_TIME_LIMIT = 600.0f;
  // The board must stay at rest this long before a move is planned.
  static constexpr float REST_HOLD = 0.15f;
  // A plank on one screw passes the rest test at the turns of its last small
  // swings as well, up to about 0.07 board units and 0.04 radians from where
  // it comes to hang. A reading within this of the board the last plan
  // foresaw goes on with that plan: planning afresh from it finds the same
  // moves.
  static constexpr float SWING_POSE_SLACK = 0.08f;
  static constexpr float SWING_ANGLE_SLACK = 0.06f;  // radians
  // A board that has not come to rest after this long fails the level.
  static constexpr float SETTLE_LIMIT = 15.0f;
  // A level not on the board this long after it was asked for fails.
  static constexpr float START_LIMIT = 5.0f;
  // From the complete page showing to its continue button taking taps:
  // the buttons pop in after 1 s and take 0.25 s, with room to spare.
  static constexpr float CONTINUE_DELAY = 1.6f;
  // After a failure, before the next level starts: the ending level's pages
  // finish their animations first, so none opens over the next level.
  static constexpr float LEAVE_DELAY = 1.5f;
  // Frames from queueing a tap to looking at what it did: the pointer path
  // reads it on the next frame, whichever order the components update in.
  static constexpr int TAP_FRAMES = 2;
  // With the screw picked up, how long a plank swinging over the target hole
  // is waited out, and how often the hole is tapped before the move counts
  // as rejected.
  static constexpr float HOLE_WAIT_LIMIT = 20.0f;
  static constexpr int HOLE_TAPS = 3;
  // How often a level may find its target covered once the board is still
  // again and put the screw down to plan afresh.
  static constexpr int PUT_DOWN_LIMIT = 10;
  // Moves per level played without a solution in sight, as the board is read.
  static constexpr int BLIND_MOVE_LIMIT = 8;

  // Displayed level indices, 0-based, first <= last.
  AutoPlayer(int first, int last)
      : first(first),
        last(last),
        current(first),
        levelSeed(static_cast<std::uint32_t>(engine::Random::Range(0, INT32_MAX))) {}

  // Plans on a worker thread and keeps the frames coming meanwhile (for a
  // window); otherwise a plan is made within the frame, so a run with a
  // fixed frame step is the same every time.
  void SetPlansInBackground(bool value) { plansInBackground = value; }
  void SetFollowsHints(bool value) { followsHints = value; }

  bool Finished() const { return step == Step::Done; }
  const std::vector<LevelOutcome>& Outcomes() const { return outcomes; }
  // Ends the run at once: the level being played and every level not
  // reached fail with `reason`.
  void Stop(const std::string& reason);

  // Raised once per level of the range, in order.
  engine::Event<const LevelOutcome&> LevelFinished;

 protected:
  void Update() override;

 private:
  enum class Step {
    Start,
    Starting,
    Settle,
    Planning,
    CheckScrew,
    AwaitHole,
    CheckHole,
    CheckPutDown,
    Continue,
    Leaving,
    Done
  };

  void StartLevel();
  void WaitForStart();
  // True when the level has ended (completed or failed) and was reported.
  bool LevelEnded();
  // An interstitial covers the screen, as it would for a player: presses its
  // close button and answers true while one is up.
  bool CloseInterstitial();
  // A booster announcement is acknowledged page by page, as a player would.
  bool CloseBoosterAnnouncement();
  void Settle();
  // What the game allows now, for choosing a move from the reading.
  MoveOptions OptionsNow() const;
  // Pays for and asks the hint; then waits for it and plays its move.
  void AskHint();
  void AwaitHint();
  void PlayMove(const MoveChoice& choice);
  void CheckScrew();
  void AwaitHole();
  void CheckHole();
  // Taps the picked-up screw to put it back down.
  void PutDown();
  void CheckPutDown();
  void Continue();
  void Complete();
  void Fail(const std::string& reason);
  void Report(LevelOutcome outcome);
  void NextLevel();
  float Now() const;
  void BeginSettle();
  // Where the level stands, for failure reasons: its stage, the moves made
  // and the last of them, so a failure can be replayed up to the move at fault.
  std::string Where() const;
  std::string Unsolved(const SolverResult& result) const;
  // Queues a tap at the screen point of a board point; false without a camera.
  bool TapBoard(glm::vec3 board);

  int first;
  int last;
  int current;
  // A level the autoplayer starts itself (the first of the range, or the one
  // after a failure) starts from a random state of its own, this plus its
  // index, drawn once from the program's seed: what went before does not
  // change its random numbers. One reached through the complete page's
  // continue button goes on with the run's random state, as a player's would.
  std::uint32_t levelSeed;
  Step step = Step::Start;
  bool plansInBackground = false;
  bool followsHints = false;
  bool startingViaContinue = false;
  bool interstitialSeen = false;
  bool announcementSeen = false;
  std::vector<LevelOutcome> outcomes;

  float stepStart = 0.0f;
  float levelStart = 0.0f;
  std::optional<float> restSince;
  std::optional<float> completeShownAt;
  int moves = 0;
  int framesLeft = 0;
  int holeTaps = 0;
  int putDowns = 0;
  int blindMoves = 0;
  // Moves whose screw was put down, until the next move goes in.
  std::vector<BoardMove> putDownMoves;

  std::optional<LiveBoard> board;  // the reading the pending plan is made from
  std::future<MoveChoice> plan;
  BoardMove move;
  // The moves after `move` of the plan it came from, and that plan's stage.
  std::vector<BoardMove> restOfPlan;
  int planStage = -1;
  // The board `move` should leave, as the plan foresaw it.
  std::optional<BoardState> foreseen;
  std::string moveText;  // the move for failure reasons, in board units
  std::string lastMoveText;  // the last move that went in this level; empty before the first
  engine::Weak<ScrewBehavior> screw;
  engine::Weak<BaseHoleBehavior> target;
};

}  // namespace Brakmor
