/*
 * Advances one state machine a step per frame to play the levels from `first` to `last`. Update
 * deals with screens covering the game first, then with the steps outside a level, then checks
 * whether the level has ended, and after that goes on with the move in hand. A move runs from
 * Settle through Planning, CheckScrew, AwaitHole and CheckHole back to Settle, with PutDown and
 * CheckPutDown as the way back when the target stays covered. The steps share `board`, `move`,
 * `screw` and `target`, and the hole indices in `move` refer to `board`. Complete and Fail both
 * report through Report and change the step, so a caller returns straight after them.
 */
#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "ads/AdDummyHandler.h"
#include "ads/AdsManager.h"
#include "economy/CurrenciesController.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/RaycastController.h"
#include "game/hint/HintController.h"
#include "ui/UIController.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUUIController.h"
#include "ui/complete/UIComplete.h"
#include "ui/gameover/UIGameOver.h"
#include "ui/menu/UIMainMenu.h"

namespace Brakmor {
namespace {

// One decimal and the unit, for failure reasons: 20 becomes "20.0 s".
std::string Seconds(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(seconds));
  return text;
}

// The raycast controller is looked up on the level controller's own game object; with either of
// them absent the answer is false.
bool PopupOpen() {
  const LevelController* levels = LevelController::Instance();
  const RaycastController* input = levels ? levels->GetComponent<RaycastController>() : nullptr;
  return input != nullptr && input->IsRaycastBlockedByUI();
}

std::string Point(glm::vec3 p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}

}  // namespace

float AutoPlayer::Now() const { return engine::Time::GameTime(); }

// Answers false when the dummy provider has no handler or controller, so play goes on. While it
// answers true Update does nothing else: `framesLeft` is not counted down, but limits measured
// from `stepStart` are not extended.
bool AutoPlayer::CloseInterstitial() {
  auto* handler = dynamic_cast<AdDummyHandler*>(AdsManager::GetAdProvider(AdProvider::Dummy));
  AdDummyController* ads = handler != nullptr ? handler->Controller() : nullptr;
  if (ads == nullptr || !ads->IsInterstitialShown()) {
    interstitialSeen = false;
    return false;
  }
  // The page is laid out in the frame it appears: press in the next one.
  engine::Button* close = ads->interstitialCloseButton.Get();
  if (interstitialSeen && close != nullptr) {
    engine::Input::QueueTap(engine::RectTransform::Of(close->GetGameObject()).ScreenRect().Center());
  }
  interstitialSeen = true;
  return true;
}

// Unlike the interstitial, which is tapped on each frame after the first, this taps on every
// second frame: see the page, tap, see the next page, tap. Tapping on each frame could press a
// page that has only just come up.
bool AutoPlayer::CloseBoosterAnnouncement() {
  const PUUIController* bar = PUController::PowerUpsUIController();
  const PUUIUnlockPanel* panel = bar != nullptr ? bar->PowerUpUnlockPanel() : nullptr;
  if (panel == nullptr || !panel->IsOpened()) {
    announcementSeen = false;
    return false;
  }
  engine::Button* close = panel->closeButton.Get();
  if (announcementSeen && close != nullptr) {
    engine::Input::QueueTap(engine::RectTransform::Of(close->GetGameObject()).ScreenRect().Center());
  }
  announcementSeen = !announcementSeen;  // one tap, then a frame for the next page
  return true;
}

void AutoPlayer::Update() {
  if (CloseInterstitial()) return;
  if (CloseBoosterAnnouncement()) return;
  // These steps must return before LevelEnded. In Continue the displayed level is already
  // `current` + 1, so the level would be reported complete a second time; in Starting the game may
  // not be active yet, which would read as a failure.
  switch (step) {
    case Step::Start:
      StartLevel();
      return;
    case Step::Starting:
      WaitForStart();
      return;
    case Step::Continue:
      Continue();
      return;
    case Step::Leaving:
      if (Now() - stepStart >= LEAVE_DELAY) StartLevel();
      return;
    case Step::Done:
      return;
    default:
      break;
  }
  if (LevelEnded()) return;
  switch (step) {
    case Step::Settle:
      Settle();
      break;
    case Step::Planning:
      if (followsHints) {
        AwaitHint();
      } else if (plan.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        PlayMove(plan.get());
      }
      break;
    case Step::CheckScrew:
      CheckScrew();
      break;
    case Step::AwaitHole:
      AwaitHole();
      break;
    case Step::CheckHole:
      CheckHole();
      break;
    case Step::CheckPutDown:
      CheckPutDown();
      break;
    default:
      break;
  }
}

void AutoPlayer::StartLevel() {
  // Whatever page the last level ended on goes, as the menu's play button would leave it.
  UIController::DisablePage<UIMainMenu>();
  UIController::DisablePage<UIGameOver>();
  UIController::DisablePage<UIComplete>();
  engine::Random::Seed(levelSeed + static_cast<std::uint32_t>(current));
  GameController::LoadLevel(current);
  restOfPlan.clear();
  foreseen.reset();
  // This flag only chooses the wording if the level does not start.
  startingViaContinue = false;
  step = Step::Starting;
  stepStart = levelStart = Now();
}

// The per-level counters are reset here and not in StartLevel, because a level reached through the
// continue button never passes through StartLevel. `levelStart` is set again too, so loading does
// not count towards the level's time.
void AutoPlayer::WaitForStart() {
  const StageLoader* loader = LevelController::StageLoader();
  if (GameController::IsGameActive() && LevelController::IsLevelLoaded() &&
      LevelController::DisplayedLevelIndex() == current && loader != nullptr && loader->StageLoaded()) {
    levelStart = Now();
    moves = 0;
    lastMoveText.clear();
    putDowns = 0;
    blindMoves = 0;
    putDownMoves.clear();
    BeginSettle();
    return;
  }
  if (Now() - stepStart > START_LIMIT) {
    Fail(startingViaContinue ? "the complete page's continue button did not start it" : "it did not start");
  }
}

// Completion is tested before the inactive game, since a completed level may have stopped the game
// as well and would then be reported as failed. With `current` 4, a displayed index of 5 means
// complete.
bool AutoPlayer::LevelEnded() {
  // Completing a level moves the displayed level on by one.
  if (LevelController::DisplayedLevelIndex() == current + 1) {
    Complete();
    return true;
  }
  if (!GameController::IsGameActive()) {
    const GameplayTimer* timer = LevelController::GameplayTimer();
    if (timer != nullptr && timer->CurrentTime() <= 0.0f) {
      Fail("the countdown of " + Seconds(timer->MaxTime()) + " ran out " + Where());
    } else {
      Fail("the level ended without being completed " + Where());
    }
    return true;
  }
  if (Now() - levelStart > LEVEL_TIME_LIMIT) {
    Fail("not finished within " + Seconds(LEVEL_TIME_LIMIT) + " of game time (" + Where() + ")");
    return true;
  }
  return false;
}

std::string AutoPlayer::Where() const {
  const int stages = LevelController::Level() ? static_cast<int>(LevelController::Level()->Stages().size()) : 0;
  std::string where = "in stage " + std::to_string(LevelController::StageId() + 1) + " of " + std::to_string(stages) +
                      " after " + std::to_string(moves) + " moves";
  if (!lastMoveText.empty()) where += " (the last: " + lastMoveText + ")";
  return where;
}

// An outcome other than Unsolvable is worded as the solver giving up, with the number of boards it
// looked at.
std::string AutoPlayer::Unsolved(const SolverResult& result) const {
  const std::string why = result.outcome == SolverResult::Outcome::Unsolvable
                              ? "unsolvable"
                              : "the solver gave up after " + std::to_string(result.boards) + " boards";
  return "no solution from the live board (" + why + ") " + Where();
}

// Entered before each reading of the board. Clearing `restSince` makes the board prove its rest
// anew after whatever the last tap set moving.
void AutoPlayer::BeginSettle() {
  step = Step::Settle;
  stepStart = Now();
  restSince.reset();
}

// Rest has to be unbroken: one frame that is not ready clears `restSince`, while `stepStart` keeps
// counting towards SETTLE_LIMIT. At rest from 2.00 s, disturbed at 2.10 s and at rest again from
// 2.30 s, the board is read at about 2.45 s.
void AutoPlayer::Settle() {
  const StageLoader* loader = LevelController::StageLoader();
  const bool ready = loader != nullptr && loader->StageLoaded() && !loader->IsHoldingPhysics() &&
                     LevelController::IsRaycastEnabled() && RaycastController::IsActive() && !PopupOpen() &&
                     ScrewBehavior::SelectedScrew() == nullptr && LiveBoard::IsAtRest(*loader);
  if (!ready) {
    restSince.reset();
    if (Now() - stepStart > SETTLE_LIMIT) Fail("the board did not come to rest within " + Seconds(SETTLE_LIMIT));
    return;
  }
  if (!restSince) restSince = Now();
  if (Now() - *restSince < REST_HOLD) return;
  board.emplace(*loader);
  // A cleared stage: the next stage or the complete page is on its way.
  if (board->PlanksOnBoard() == 0) return;
  if (followsHints) {
    AskHint();
    return;
  }
  BoardState state(board->Input());
  MoveOptions options = OptionsNow();
  if (!plansInBackground) {
    PlayMove(ChooseMove(state, options));
    return;
  }
  // The task owns copies of the board state and options and touches no member, so the frames may
  // go on changing them. A future from std::async waits for its task when it is replaced or
  // destroyed, so a plan abandoned by an ended level can hold up this assignment.
  plan = std::async(std::launch::async, [state = std::move(state), options = std::move(options)] {
    return ChooseMove(state, options);
  });
  step = Step::Planning;
}

void AutoPlayer::AskHint() {
  HintController* hint = HintController::Instance();
  if (hint == nullptr) {
    Fail("there is no hint in the game scene");
    return;
  }
  // The coins come before the request, so the hint can be paid for at once; AwaitHint treats a
  // hint still in its Paying phase as a failure.
  CurrenciesController::Add(CurrencyType::Coins, GameController::Data().HintCost());
  if (!hint->Request()) {
    Fail("the hint was refused on the board at rest");
    return;
  }
  step = Step::Planning;
  stepStart = Now();
}

// Turns the shown hint back into hole indices of `board` and hands it to PlayMove as a solved plan
// of one move, so hinted and planned moves share the same path from there.
void AutoPlayer::AwaitHint() {
  const HintController* hint = HintController::Instance();
  if (hint == nullptr) {
    Fail("the hint went away");
    return;
  }
  if (hint->IsShown()) {
    MoveChoice choice;
    choice.plan.outcome = SolverResult::Outcome::Solved;
    BoardMove hinted;
    for (int h = 0; h < static_cast<int>(board->Input().holes.size()); ++h) {
      // The null test keeps an empty hole from matching a hint whose screw is null.
      if (board->ScrewIn(h) != nullptr && board->ScrewIn(h) == hint->Screw()) hinted.from = h;
      if (board->Hole(h) == hint->Hole()) hinted.to = h;
    }
    choice.plan.moves = choice.moves = {hinted};
    PlayMove(choice);
    return;
  }
  if (hint->CurrentPhase() == HintController::Phase::None) {
    Fail(hint->FoundNoWayOut() ? "the hint found no way out from the live board" : "the hint was dropped before it showed");
  } else if (hint->CurrentPhase() == HintController::Phase::Paying) {
    Fail("the hint asked for a video with its price in coins given");
  } else if (Now() - stepStart > SETTLE_LIMIT) {
    Fail("the hint did not show within " + Seconds(SETTLE_LIMIT));
  }
}

MoveOptions AutoPlayer::OptionsNow() const {
  MoveOptions options;
  options.holeTakesScrew = board->HolesTakingScrewNow();
  options.setAside = putDownMoves;
  // The rest of a plan names holes of the stage it was made for, so it is offered again only while
  // that stage is being played.
  if (planStage == LevelController::StageId()) {
    options.lastPlanRest = restOfPlan;
    options.foreseen = foreseen;
    options.poseSlack = SWING_POSE_SLACK;
    options.angleSlack = SWING_ANGLE_SLACK;
  }
  // The eighth blind move is still allowed with the count at 7; it brings the count to 8, which
  // rules out further ones in this level.
  options.blindAllowed = blindMoves < BLIND_MOVE_LIMIT;
  return options;
}

void AutoPlayer::PlayMove(const MoveChoice& choice) {
  const SolverResult& result = choice.plan;
  const std::vector<BoardMove>& moves = choice.moves;
  // Settle plans only while planks remain, so a solved plan without moves contradicts the board.
  if (result.outcome == SolverResult::Outcome::Solved && result.moves.empty()) {
    Fail("the solver saw the live board clear while " + std::to_string(board->PlanksOnBoard()) + " planks remain");
    return;
  }
  if (moves.empty()) {
    Fail(Unsolved(result));
    return;
  }
  // The choice falls on a move already put down although it was set aside, so nothing better was
  // found. Playing it again could go round in circles, so the level fails.
  if (std::find(putDownMoves.begin(), putDownMoves.end(), moves.front()) != putDownMoves.end()) {
    Fail(result.outcome == SolverResult::Outcome::Solved
             ? "the game takes no move from the live board that leads anywhere: the reading misjudges it"
             : Unsolved(result));
    return;
  }
  if (choice.blind) ++blindMoves;
  move = moves.front();
  // Of a plan A, B, C, A is played now and B, C are kept for the next reading.
  restOfPlan.assign(moves.begin() + 1, moves.end());
  foreseen = choice.foreseen;
  planStage = LevelController::StageId();
  // Both are held weakly, since either can go away in the frames before the later steps; those
  // steps test for null.
  screw = board->ScrewIn(move.from);
  target = board->Hole(move.to);
  if (screw.Get() == nullptr || target.Get() == nullptr) {
    Fail("the planned move from board hole " + std::to_string(move.from) + " to board hole " +
         std::to_string(move.to) + " names no screw or no hole of the board");
    return;
  }
  moveText = "the move from " + Point(board->Hole(move.from)->Position()) + " to " + Point(target.Get()->Position());
  if (!TapBoard(screw.Get()->Position())) return;
  framesLeft = TAP_FRAMES;
  step = Step::CheckScrew;
}

void AutoPlayer::CheckScrew() {
  // With TAP_FRAMES at 2, the first call brings the count to 1 and returns, and the second brings
  // it to 0 and looks at the result.
  if (--framesLeft > 0) return;
  // The separate null test matters: with no screw selected and `screw` gone, the two would compare
  // equal.
  if (ScrewBehavior::SelectedScrew() == nullptr || ScrewBehavior::SelectedScrew() != screw.Get()) {
    Fail("the tap on the screw at " + Point(board->Hole(move.from)->Position()) + " did not pick it up");
    return;
  }
  const HintController* hint = HintController::Instance();
  if (followsHints && (hint == nullptr || hint->CurrentPhase() != HintController::Phase::PointingAtHole ||
                       hint->Hole() != target.Get())) {
    Fail("the hint did not point at the target hole of " + moveText + " once its screw was up");
    return;
  }
  // Set here and not in AwaitHole, which CheckHole returns to for another tap. The tap count and
  // HOLE_WAIT_LIMIT therefore span all tries of one move.
  holeTaps = 0;
  step = Step::AwaitHole;
  stepStart = Now();
  restSince.reset();
}

void AutoPlayer::AwaitHole() {
  const HintController* hint = HintController::Instance();
  if (followsHints && (hint == nullptr || hint->CurrentPhase() != HintController::Phase::PointingAtHole)) {
    // The hint found its target covered and plans again: its next move is awaited.
    step = Step::Planning;
    stepStart = Now();
    return;
  }
  const BaseHoleBehavior* hole = target.Get();
  if (hole == nullptr) {
    Fail("the target hole of " + moveText + " went away before the screw was put in");
    return;
  }
  if (!LiveBoard::TakesScrewNow(*hole)) {
    // Covered while everything is still: some plank the reading saw at rest was not.
    const StageLoader* loader = LevelController::StageLoader();
    // Still planks will not clear the hole by themselves, so waiting longer is pointless once they
    // have rested for REST_HOLD. When hints are followed the screw stays up, as the hint plans
    // again itself.
    if (loader != nullptr && LiveBoard::IsAtRest(*loader) && !followsHints) {
      if (!restSince) restSince = Now();
      if (Now() - *restSince >= REST_HOLD) {
        PutDown();
        return;
      }
    } else {
      restSince.reset();
    }
    if (Now() - stepStart > HOLE_WAIT_LIMIT) {
      Fail("the target hole of " + moveText + " did not clear within " + Seconds(HOLE_WAIT_LIMIT));
    }
    return;
  }
  if (!TapBoard(hole->Position())) return;
  ++holeTaps;
  framesLeft = TAP_FRAMES;
  step = Step::CheckHole;
}

// Success is read from the board, by finding the target among the screw's connected holes. A move
// that went in changes the board, so the moves set aside before it may be tried again.
void AutoPlayer::CheckHole() {
  if (--framesLeft > 0) return;
  const ScrewBehavior* moved = screw.Get();
  const BaseHoleBehavior* hole = target.Get();
  const bool in = moved != nullptr && hole != nullptr &&
                  std::find(moved->ConnectedHoles().begin(), moved->ConnectedHoles().end(), hole) !=
                      moved->ConnectedHoles().end();
  if (in) {
    ++moves;
    lastMoveText = moveText;
    putDownMoves.clear();
    BeginSettle();
    return;
  }
  // Something swung over the hole between the look and the tap: try again.
  if (holeTaps < HOLE_TAPS && moved != nullptr && ScrewBehavior::SelectedScrew() == moved) {
    step = Step::AwaitHole;
    return;
  }
  Fail("the board rejected " + moveText + " (tapped " + std::to_string(holeTaps) + " times)");
}

void AutoPlayer::PutDown() {
  const ScrewBehavior* up = screw.Get();
  if (up == nullptr) {
    Fail("the picked-up screw of " + moveText + " went away");
    return;
  }
  // The count runs over the whole level, so the eleventh put-down fails it.
  if (++putDowns > PUT_DOWN_LIMIT) {
    Fail("the target hole was covered when the screw was up " + std::to_string(putDowns) + " times");
    return;
  }
  // The board as read again may plan the same move: the game has the last word.
  putDownMoves.push_back(move);
  // The move was not made, so it goes back in front: B, C becomes A, B, C, which again starts from
  // the present board. The foreseen board assumed A had been played and no longer holds.
  restOfPlan.insert(restOfPlan.begin(), move);
  foreseen.reset();
  if (!TapBoard(up->Position())) return;
  framesLeft = TAP_FRAMES;
  step = Step::CheckPutDown;
}

void AutoPlayer::CheckPutDown() {
  if (--framesLeft > 0) return;
  if (ScrewBehavior::SelectedScrew() != nullptr) {
    Fail("the tap on the picked-up screw at " + Point(board->Hole(move.from)->Position()) + " did not put it down");
    return;
  }
  BeginSettle();
}

// Only queues the tap; its effect shows in a later frame, hence the checking steps. Without a
// camera it has already called Fail, so callers just return on false.
bool AutoPlayer::TapBoard(glm::vec3 point) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) {
    Fail("there is no camera to tap through");
    return false;
  }
  const glm::vec3 screen = camera->WorldToScreenPoint({point.x, point.y, 0.0f});
  engine::Input::QueueTap({screen.x, screen.y});
  return true;
}

// `current` stays on the completed level until Continue has pressed the button; Stop relies on
// this to find the first level not yet reported.
void AutoPlayer::Complete() {
  Report({current + 1, true, moves, Now() - levelStart, {}});
  if (current == last) {
    step = Step::Done;
    return;
  }
  step = Step::Continue;
  stepStart = Now();
  completeShownAt.reset();
}

void AutoPlayer::Continue() {
  UIComplete* page = UIController::GetPage<UIComplete>();
  engine::Button* button = page != nullptr ? page->nextLevelButton.Get() : nullptr;
  if (button == nullptr || !UIController::IsDisplayed<UIComplete>()) {
    if (Now() - stepStart > START_LIMIT) {
      // The completed level has its report already, so the failure is charged to the next one.
      // That one is in range, as Complete enters this step only before the last level.
      ++current;
      levelStart = Now();
      Fail("the complete page with its continue button did not show after the last level");
    }
    return;
  }
  if (!completeShownAt) completeShownAt = Now();
  if (Now() - *completeShownAt < CONTINUE_DELAY || !button->interactable) return;
  engine::Input::QueueTap(engine::RectTransform::Of(button->GetGameObject()).ScreenRect().Center());
  ++current;
  startingViaContinue = true;
  step = Step::Starting;
  stepStart = levelStart = Now();
}

// Reports first and then moves `current` on: with `current` at 4, level 5 is reported and
// `current` becomes 5. Code after a call would therefore be working on the wrong level.
void AutoPlayer::Fail(const std::string& reason) {
  Report({current + 1, false, moves, Now() - levelStart, reason});
  if (current == last) {
    step = Step::Done;
    return;
  }
  ++current;
  step = Step::Leaving;
  stepStart = Now();
}

// The outcome is stored before the event is raised, so a listener already finds it in Outcomes.
// The reference passed points into the vector and may dangle once another outcome is added, so a
// listener that keeps it needs a copy.
void AutoPlayer::Report(LevelOutcome outcome) {
  outcomes.push_back(std::move(outcome));
  LevelFinished.Invoke(outcomes.back());
}

// Leaves one outcome for each level of the range. For indices 0 to 4 stopped while playing index
// 2, level 3 gets the plain reason and levels 4 and 5 are reported as not reached. Once the run is
// done it has no effect.
void AutoPlayer::Stop(const std::string& reason) {
  if (step == Step::Done) return;
  // In these steps `current` has not started yet (or, continuing, was just completed).
  int next = step == Step::Continue ? current + 1 : current;
  if (step != Step::Start && step != Step::Leaving && step != Step::Continue) {
    Report({current + 1, false, moves, Now() - levelStart, reason});
    next = current + 1;
  }
  for (int level = next; level <= last; ++level) Report({level + 1, false, 0, 0.0f, "not reached: " + reason});
  step = Step::Done;
}

}  // namespace Brakmor
