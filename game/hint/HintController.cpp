/*
 * Runs one hint at a time as a state machine over `phase`, which Update advances once a frame.
 * Request records the level and stage build, StartPlanning reads the board once it rests, Planned
 * takes the first move, Pay settles the charge, and Show starts the pointing that FollowSelection
 * then steps. Update first checks that the recorded board is still in play and ends the hint if
 * not. Keep hides a paid hint for later, while End drops its reading and targets. What is left of
 * a plan (restOfPlan, foreseen, setAside) outlives the hint, tied to its stage build by planBuild.
 */
#include "game/hint/HintController.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "ads/AdsManager.h"
#include "core/audio/AudioController.h"
#include "economy/CurrenciesController.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/RaycastController.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUSettings.h"
#include "game/tutorial/BaseTutorial.h"
#include "game/tutorial/HintTutorial.h"
#include "game/tutorial/TutorialController.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"
#include "ui/tutorial/TutorialCanvasController.h"

namespace Brakmor {
namespace {

HintController* instance = nullptr;

// A zero wait polls without blocking the frame. The future must be valid: `plan` is while a worker
// is planning, and AbandonPlan stores only valid ones.
bool Ready(const std::future<MoveChoice>& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

HintTutorial* Lesson() { return dynamic_cast<HintTutorial*>(TutorialController::GetTutorial(TutorialID::Hint)); }

// A tutorial other than the hint's own has the board or the hand.
bool TutorialUnderWay() {
  for (ITutorial* tutorial : TutorialController::RegisteredTutorials()) {
    const auto* running = dynamic_cast<const BaseTutorial*>(tutorial);
    // A tutorial not derived from BaseTutorial casts to null and is passed over.
    if (running != nullptr && tutorial->TutorialId() != TutorialID::Hint && running->IsRunning()) return true;
  }
  return TutorialCanvasController::IsDimmed();
}

bool PopupOpen() {
  const LevelController* levels = LevelController::Instance();
  const RaycastController* input = levels ? levels->GetComponent<RaycastController>() : nullptr;
  return input != nullptr && input->IsRaycastBlockedByUI();
}

}  // namespace

HintController* HintController::Instance() { return instance; }

// Required levels count from 1 and levelIndex from 0, hence the + 1. With boosters that need
// levels 5 and 3, `first` is 3, so index 2 passes and index 1 does not. A requirement of 0 or less
// counts as level 1.
bool HintController::AvailableAt(int levelIndex) {
  const std::vector<PUBehavior*>& boosters = PUController::ActivePowerUps();
  if (boosters.empty()) return false;
  int first = INT32_MAX;
  for (const PUBehavior* booster : boosters) first = std::min(first, std::max(1, booster->Settings().RequiredLevel()));
  return levelIndex + 1 >= first;
}

void HintController::Awake() { instance = this; }

void HintController::OnDestroy() {
  End();
  // Another controller's Awake may have taken the pointer already; it is then left alone.
  if (instance == this) instance = nullptr;
  // The futures wait for their workers here, which own nothing of the scene.
}

bool HintController::IsBusy() const {
  // Asked in frame 100, this turns true in frame 102 at the earliest, so a hint found at once
  // never shows as busy.
  return (phase == Phase::AwaitingRest || phase == Phase::Planning) && engine::Time::FrameCount() - askedFrame > 1;
}

bool HintController::SameBoard() const {
  const StageLoader* loader = LevelController::StageLoader();
  // The build number is compared as well as the level, since the same level's stage can be built
  // again.
  return loader != nullptr && loader->StageLoaded() && loader->Builds() == build &&
         LevelController::DisplayedLevelIndex() == level && GameController::IsGameActive() &&
         UIController::IsDisplayed<UIGame>();
}

// Unlike SameBoard, a false here does not end the hint: AwaitingRest just tries again next frame.
bool HintController::BoardReady() const {
  const StageLoader* loader = LevelController::StageLoader();
  return loader != nullptr && !loader->IsHoldingPhysics() && ScrewBehavior::SelectedScrew() == nullptr &&
         LiveBoard::IsAtRest(*loader);
}

bool HintController::Request() {
  if (phase == Phase::Kept && !PopupOpen() && !TutorialUnderWay()) {
    if (ScrewBehavior* held = ScrewBehavior::SelectedScrew()) held->Deselect();
    PUController::UnselectPowerUp();
    // This either points again, free, or ends the hint because the board changed. In the second
    // case phase is None and the code below starts a fresh request, with a new charge.
    ShowAgain();
    if (IsShown()) return true;
  }
  if (phase != Phase::None) return phase != Phase::Paying;
  const StageLoader* loader = LevelController::StageLoader();
  if (loader == nullptr || !loader->StageLoaded() || !GameController::IsGameActive() ||
      !LevelController::IsRaycastEnabled() || !UIController::IsDisplayed<UIGame>() || PopupOpen() ||
      TutorialUnderWay()) {
    return false;
  }
  // A screw held up goes back down: the hint plans from the board as it lies.
  if (ScrewBehavior* held = ScrewBehavior::SelectedScrew()) held->Deselect();
  PUController::UnselectPowerUp();
  level = LevelController::DisplayedLevelIndex();
  build = loader->Builds();
  // Leftovers of a plan serve only the build they were made on; on the same build they stay, so
  // this hint can follow the earlier plan.
  if (planBuild != build) {
    restOfPlan.clear();
    foreseen.reset();
    setAside.clear();
  }
  paid = false;
  askedFrame = engine::Time::FrameCount();
  charge = Charge::None;
  noWayOut = false;
  phase = Phase::AwaitingRest;
  return true;
}

void HintController::Update() {
  // Destroying a future from std::async waits for its worker, so only finished ones are erased.
  // This comes before the phase check so that they are cleared with no hint under way too.
  std::erase_if(abandoned, [](const std::future<MoveChoice>& f) { return Ready(f); });
  if (phase == Phase::None) return;
  if (!SameBoard()) {
    End();
    return;
  }
  switch (phase) {
    case Phase::AwaitingRest:
      // Picking a screw or a booster meanwhile takes the place of the hint;
      // one paid for already (planned again over a covered target) waits
      // out a popup.
      if (PUController::SelectedPU() != nullptr || (PopupOpen() && !paid)) {
        End();
      } else if (!PopupOpen() && BoardReady()) {
        StartPlanning();
      }
      return;
    case Phase::Planning:
      if (PUController::SelectedPU() != nullptr || ScrewBehavior::SelectedScrew() != nullptr ||
          (PopupOpen() && !paid)) {
        End();
      } else if (sliced) {
        if (std::optional<SolverResult> result = sliced->search.Step(SLICE_BOARDS)) {
          // The choice reads the board and options held in `sliced`, so it is made before the
          // reset.
          MoveChoice choice = ChooseMoveFrom(sliced->board, sliced->options, *std::move(result));
          sliced.reset();
          Planned(std::move(choice));
        }
      } else if (Ready(plan)) {
        Planned(plan.get());
      }
      return;
    case Phase::PointingAtScrew:
    case Phase::PointingAtHole:
      FollowSelection();
      return;
    case Phase::Kept:
      // With its own screw still up, it goes on pointing at the hole.
      if (showsAgainWhenUncovered && !PopupOpen() && PUController::SelectedPU() == nullptr &&
          (ScrewBehavior::SelectedScrew() == nullptr || ScrewBehavior::SelectedScrew() == screw.Get())) {
        // Show goes back to PointingAtScrew even with the hinted screw up; the next
        // FollowSelection sees it selected and moves the hand on to the hole.
        ShowAgain();
      }
      return;
    default:
      return;
  }
}

void HintController::StartPlanning() {
  reading.emplace(*LevelController::StageLoader());
  if (reading->PlanksOnBoard() == 0) {  // cleared: the next stage is on its way
    End();
    return;
  }
  MoveOptions options;
  options.holeTakesScrew = reading->HolesTakingScrewNow();
  options.setAside = setAside;
  options.lastPlanRest = restOfPlan;
  options.foreseen = foreseen;
  options.blindAllowed = false;
  if (!plansInBackground) {
    BoardState board(reading->Input());
    // If the last plan still serves, no search starts and phase goes from AwaitingRest straight to
    // whatever Planned sets.
    if (std::optional<MoveChoice> following = ChooseFromLastPlan(board, options)) {
      Planned(*std::move(following));
      return;
    }
    StageSearch search = CautiousSearch(board);
    sliced.emplace(SlicedPlan{std::move(board), std::move(options), std::move(search)});
    phase = Phase::Planning;
    return;
  }
  // Assigning over a running std::async future would block here. End moves an unfinished one to
  // `abandoned` first, so `plan` never holds one at this point.
  plan = std::async(std::launch::async, [state = BoardState(reading->Input()), options = std::move(options)] {
    return ChooseMove(state, options);
  });
  phase = Phase::Planning;
}

void HintController::Planned(MoveChoice choice) {
  // No move means one of two things: the solver gave up, which says nothing about the board and is
  // only logged, or there is no way out. Both return before Pay.
  if (choice.moves.empty()) {
    phase = Phase::None;
    if (choice.plan.outcome == SolverResult::Outcome::GaveUp) {
      engine::Log::Warning("[Hint]: The solver gave up after " + std::to_string(choice.plan.boards) + " boards.");
      return;
    }
    noWayOut = true;
    if (UIGame* page = UIController::GetPage<UIGame>()) page->OfferReplay(NO_WAY_OUT);
    return;
  }
  move = choice.moves.front();
  screw = reading->ScrewIn(move.from);
  hole = reading->Hole(move.to);
  if (screw.Get() == nullptr || hole.Get() == nullptr) {
    End();
    return;
  }
  // Of moves A, B, C, this hint shows A and keeps B, C for the next one.
  restOfPlan.assign(choice.moves.begin() + 1, choice.moves.end());
  foreseen = choice.foreseen;
  planBuild = build;
  Pay();
}

void HintController::Pay() {
  const HintTutorial* lesson = Lesson();
  const int cost = GameController::Data().HintCost();
  // The order decides the charge: a hint already paid for costs nothing, the lesson's gift comes
  // before coins so that it takes none, and the video is left for a player short of coins.
  if (paid) {
    // Planned again over a covered target: paid as before.
  } else if (lesson != nullptr && lesson->GivesNextHint()) {
    charge = Charge::Lesson;
  } else if (CurrenciesController::HasAmount(CurrencyType::Coins, cost)) {
    CurrenciesController::Substract(CurrencyType::Coins, cost);
    charge = Charge::Coins;
  } else {
    // Set before the video is asked for, since the callback acts only while phase is Paying, even
    // if it runs at once.
    phase = Phase::Paying;
    // The callback may outlive this component, so it holds a weak reference and checks it.
    engine::Weak<HintController> self(this);
    AdsManager::ShowRewardBasedVideo(
        [self](bool watched) {
          // A video closed early or not shown pays nothing, and shows nothing.
          HintController* hint = self.Get();
          if (hint == nullptr || hint->phase != Phase::Paying) return;
          if (!watched || !hint->SameBoard()) {
            hint->End();
            return;
          }
          hint->charge = Charge::Video;
          hint->Show();
        },
        true);
    return;
  }
  Show();
}

void HintController::Show() {
  paid = true;
  showsAgainWhenUncovered = false;
  coveredSince.reset();
  phase = Phase::PointingAtScrew;
  if (ScrewBehavior* s = screw.Get()) {
    TutorialCanvasController::ActivatePointer(s->Position(), TutorialCanvasController::POINTER_DEFAULT);
  }
  if (charge == Charge::Lesson) {
    if (HintTutorial* lesson = Lesson()) lesson->StartTutorial();
  }
}

// Judges what the player did from the selected screw alone, once a frame while the hint is on
// screen.
void HintController::FollowSelection() {
  ScrewBehavior* hinted = screw.Get();
  BaseHoleBehavior* target = hole.Get();
  if (hinted == nullptr || target == nullptr) {
    End();
    return;
  }
  if (PopupOpen() || PUController::SelectedPU() != nullptr) {
    // Closed popups bring the hint back by themselves; after a booster is picked it returns only
    // through Request.
    Keep(PopupOpen());
    return;
  }
  const ScrewBehavior* selected = ScrewBehavior::SelectedScrew();
  if (phase == Phase::PointingAtScrew) {
    if (selected == nullptr) {
      const float t = engine::Time::GameTime() * PULSE_RATE;
      // The cosine makes the glow start dark: 0 at t = 0, 1 at t = 0.5, 0 again at t = 1. At 1.6
      // pulses a second, one pulse lasts 0.625 s.
      hinted->SetHintGlow(0.5f - 0.5f * std::cos(t * 6.2831853f));
      return;
    }
    if (selected != hinted) {
      Keep(false);
      return;
    }
    hinted->SetHintGlow(0.0f);
    phase = Phase::PointingAtHole;
    TutorialCanvasController::ActivatePointer(target->Position(), TutorialCanvasController::POINTER_DEFAULT);
    return;
  }
  if (selected == hinted) {
    TargetStaysCovered();
    return;
  }
  const std::vector<HoleBehavior*>& holes = hinted->ConnectedHoles();
  // The screw is no longer up: if the target is now among its holes the move went in, and
  // End(true) keeps the rest of the plan.
  if (selected == nullptr && std::find(holes.begin(), holes.end(), target) != holes.end()) {
    End(true);
  } else {
    Keep(false);  // put back down (a move elsewhere changes the board, which ends it when next looked at)
  }
}

void HintController::Keep(bool untilPopupCloses) {
  // Must come before phase changes, because HideShown asks IsShown, which reads phase.
  HideShown();
  phase = Phase::Kept;
  showsAgainWhenUncovered = untilPopupCloses;
}

void HintController::ShowAgain() {
  const StageLoader* loader = LevelController::StageLoader();
  if (loader == nullptr || !reading) {
    End();
    return;
  }
  // The board as it is now against the one the hint was read from: the same
  // screws in the same holes, the hinted one among them, the same planks left.
  const LiveBoard now(*loader);
  if (now.Input().occupied != reading->Input().occupied || now.PlanksOnBoard() != reading->PlanksOnBoard() ||
      now.ScrewIn(move.from) != screw.Get() || now.Hole(move.to) != hole.Get()) {
    End();
    return;
  }
  Show();
}

void HintController::TargetStaysCovered() {
  const StageLoader* loader = LevelController::StageLoader();
  const BaseHoleBehavior* target = hole.Get();
  // Any frame with the hole free or the board moving restarts the count, so the cover has to last
  // unbroken: from 12.0 s of game time, it counts at 12.1 s.
  if (loader == nullptr || target == nullptr || LiveBoard::TakesScrewNow(*target) || !LiveBoard::IsAtRest(*loader)) {
    coveredSince.reset();
    return;
  }
  if (!coveredSince) coveredSince = engine::Time::GameTime();
  if (engine::Time::GameTime() - *coveredSince < COVERED_HOLD) return;
  setAside.push_back(move);
  // The move was not made, so it goes back in front: B, C becomes A, B, C again. `foreseen`
  // described the board after A and no longer holds.
  restOfPlan.insert(restOfPlan.begin(), move);
  foreseen.reset();
  TutorialCanvasController::ResetPointer();
  // BoardReady waits until no screw is selected, so without this the new planning would not start.
  // End is not used here, as it would clear `paid` and the hint would be charged again.
  if (ScrewBehavior* s = screw.Get()) s->Deselect();
  screw.Reset();
  hole.Reset();
  phase = Phase::AwaitingRest;
}

void HintController::HideShown() {
  if (ScrewBehavior* s = screw.Get()) s->SetHintGlow(0.0f);
  // The hand is shared with the tutorials, so it is taken away only if this hint is showing it.
  if (IsShown()) {
    TutorialCanvasController::ResetPointer();
    if (HintTutorial* lesson = Lesson()) lesson->HintOver();
  }
}

// A made move changes the board, so the moves set aside are forgotten and the plan's rest is kept;
// any other end does the reverse. `charge` and `noWayOut` stay readable until the next Request.
void HintController::End(bool moveMade) {
  if (phase == Phase::Planning) AbandonPlan();
  sliced.reset();
  HideShown();
  if (moveMade) {
    setAside.clear();
  } else {
    restOfPlan.clear();
    foreseen.reset();
  }
  paid = false;
  showsAgainWhenUncovered = false;
  screw.Reset();
  hole.Reset();
  reading.reset();
  phase = Phase::None;
}

void HintController::AbandonPlan() {
  // Not valid when the plan was made in slices or its result has already been taken by get().
  if (plan.valid()) abandoned.push_back(std::move(plan));
}

}  // namespace Brakmor
