/*
 * Runs a level from its first stage to its rewards. LoadLevel builds stage 0 and starts the
 * countdown and the no-more-moves routine; ProcessClick moves the selected screw; a plank that
 * falls comes in through UpdateDestroyedPlanks, and CheckStageCompleted then swaps in the next
 * stage or pays out and ends the level. The countdown running out is the other ending, which a
 * revive can take back. The static methods share one state record that Init fills, so Init has to
 * run first. Stage swaps happen in a later frame and check levelRun before they touch anything.
 */
#include "game/LevelController.h"

#include <cmath>

#include "core/audio/AudioController.h"
#include "core/save/SaveController.h"
#include "core/tween/Tween.h"
#include "economy/CurrenciesController.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/GameController.h"
#include "game/RaycastController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/HoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlankHoleBehavior.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "game/board/ScrewBehavior.h"
#include "game/level/LevelProgress.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUUIController.h"
#include "skins/SkinsController.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"

namespace Brakmor {
namespace {

// Shared by the static methods and replaced as a whole by Init and OnDestroy, which also drops the
// listeners of levelLoaded and levelLeft: whoever subscribes must do so after Init. The level and
// stage pointers lead into the level database and own nothing.
struct LevelControllerState {
  LevelController* instance = nullptr;
  bool isLevelLoaded = false;
  LevelData* level = nullptr;
  StageData* stage = nullptr;
  LevelSave* levelSave = nullptr;
  bool isRaycastEnabled = true;
  bool firstTimeCompletedLevel = false;
  // The countdown ran out: planks still falling are counted, but the stage
  // is judged only if the player revives.
  bool levelFailed = false;
  int destroyedPlanksCounter = 0;
  int stageId = 0;
  // Bumped whenever a level starts or is left, so a stage swap that was
  // scheduled for an earlier run of a level never builds into a later one.
  int levelRun = 0;
  SimpleCallback levelLoaded;
  SimpleCallback levelLeft;
};

LevelControllerState& Running() {
  static LevelControllerState state;
  return state;
}

// Outside LevelControllerState: a routine may end after the state was cleared.
int runningCheckers = 0;

// Counts the obstructed-holes routines alive, however they end.
struct CheckerCount {
  // Tied to the routine's local variable, so the count also falls when the routine is stopped and
  // its frame destroyed. Copies are forbidden because a copy would lower the count without having
  // raised it.
  CheckerCount() { ++runningCheckers; }
  ~CheckerCount() { --runningCheckers; }
  CheckerCount(const CheckerCount&) = delete;
  CheckerCount& operator=(const CheckerCount&) = delete;
};

// Ignores z, so holes at different depths can still count as lined up.
float PlanarDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a) - glm::vec2(b)); }

void PlayLevelSound(const engine::AudioClipRef& clip) { AudioController::PlaySound(clip, 1.0f, 1.0f, 0.0f); }

// The level record changed: it must reach the file at the next save.
void LevelProgressChanged() { SaveController::MarkAsSaveIsRequired(); }

}  // namespace

// The state is cleared first, and the skin manager is made before the stage loader, which is
// constructed with a reference to it. Without a selected skin an error is logged and the rest of
// the setup still runs.
void LevelController::Init() {
  LevelControllerState& s = Running();
  s = LevelControllerState{};
  s.instance = this;
  s.levelSave = SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME);

  GetGameObject().AddComponent<RaycastController>().Init();

  skinManager = std::make_unique<SkinsManager>();
  stageLoader = std::make_unique<Brakmor::StageLoader>(*skinManager);
  gameplayTimer = std::make_unique<Brakmor::GameplayTimer>();

  const SkinsController* skins = SkinsController::Instance();
  if (const PlankSkinData* skin = skins ? skins->GetSelectedSkin<PlanksSkinsDatabase>() : nullptr) {
    ApplySkin(skin->PlanksSkinData());
  } else {
    engine::Log::Error("[Level Controller]: No board skin is selected.");
  }
  skinSelectedToken = SkinsController::SkinSelected().Add([this](ISkinData& skinData) { SkinSelected(skinData); });
  gameplayTimer->OnTimerFinished.Add([] { OnGameplayTimerFinished(); });
  if (UIGame* page = UIController::GetPage<UIGame>()) page->SetLevelTimer(gameplayTimer.get());
}

// Other kinds of skin raise the same event and are ignored here. If several board skins are chosen
// while a stage stands, the last one wins, because only one pending pointer is kept.
void LevelController::SkinSelected(const ISkinData& skinData) {
  const auto* plankSkin = dynamic_cast<const PlankSkinData*>(&skinData);
  if (plankSkin == nullptr) return;
  // The stage's screws, planks and holes belong to the loaded skin's pools:
  // the new skin waits until the stage is taken down.
  pendingSkin = &plankSkin->PlanksSkinData();
  if (!stageLoader->StageLoaded()) RemoveStage(false);
}

// Level unloads, stage reloads and stage swaps pass through here, which makes it the point where a
// waiting skin is put on. The stage is unloaded before the skin so that its objects go back to
// pools that still exist.
void LevelController::RemoveStage(bool withParticle) {
  stageLoader->UnloadStage(withParticle);
  if (pendingSkin == nullptr) return;
  const PlanksSkinData& skin = *pendingSkin;
  pendingSkin = nullptr;
  skinManager->UnloadSkin();
  ApplySkin(skin);
}

void LevelController::ApplySkin(const PlanksSkinData& skin) {
  skinManager->LoadSkin(skin);
  if (engine::Camera* camera = engine::Camera::Main()) camera->SetBackgroundColor(skin.Board().backgroundColor);
}

void LevelController::OnDestroy() {
  LevelControllerState& s = Running();
  // Another controller may have taken over the shared state in its own Init; that state must not
  // be wiped by the old one.
  if (s.instance != this) return;
  SkinsController::SkinSelected().Remove(skinSelectedToken);
  // The stage's objects go with the scene: taking them back to their pools
  // now would reparent objects the scene is tearing down.
  if (UIGame* page = UIController::GetPage<UIGame>()) page->SetLevelTimer(nullptr);
  if (skinManager) skinManager->UnloadSkin();
  s = LevelControllerState{};
}

void LevelController::Update() {
  // The timer exists only after Init, while the engine may call Update earlier.
  if (gameplayTimer) gameplayTimer->Tick();
}

// levelIndex counts from zero and the pages show it plus one, so index 4 reads as level 5.
// SelectLevel turns it into the index used in the database, which can differ. The old level is
// unloaded before anything is checked, so a failed load still leaves the previous level's stage
// taken down.
void LevelController::LoadLevel(int levelIndex, SimpleCallback onLevelLoaded) {
  LevelControllerState& s = Running();
  UnloadLevel();
  if (s.levelSave == nullptr) {
    engine::Log::Error("[Level Controller]: The level save isn't loaded; no level can start.");
    return;
  }
  const int databaseIndex = LevelProgress::SelectLevel(*s.levelSave, *database, levelIndex);
  LevelProgressChanged();
  s.firstTimeCompletedLevel = false;
  s.levelFailed = false;
  s.stageId = 0;
  s.level = database->GetLevel(databaseIndex);
  if (s.level == nullptr || s.level->Stages().empty()) {
    engine::Log::Error(engine::Format("[Level Controller]: Level {0} has no stage to play.", databaseIndex));
    s.level = nullptr;
    return;
  }
  ++s.levelRun;
  s.stage = &s.level->Stages()[0];
  stageLoader->LoadStage(*s.stage);
  s.destroyedPlanksCounter = 0;
  // Needs s.stage to be set already, since the stage may bring its own countdown.
  InitTimer();

  if (UIGame* page = UIController::GetPage<UIGame>()) {
    if (PUUIController* bar = PUController::PowerUpsUIController()) bar->OnLevelStarted(levelIndex + 1);
    page->UpdateLevelNumber(levelIndex + 1);
    page->SpawnLevelStages(static_cast<int>(s.level->Stages().size()));
    page->SetActiveStage(0);
  }
  s.isLevelLoaded = true;
  RaycastController::Disable();
  RaycastController::Enable();

  // The caller's own callback runs before the general listeners, and both find the first stage
  // built and the level marked as loaded.
  onLevelLoaded.Invoke();
  s.levelLoaded.Invoke();

  obstructedHolesChecker = StartRoutine(ObstructedHolesChecker());
  // Undoes the lock that a completed or failed level leaves on clicks.
  s.isRaycastEnabled = true;
}

// LoadLevel also starts with this, so levelLeft is raised before each load, the first one
// included. Raising levelRun makes a stage swap that is still waiting give up. The level and stage
// pointers keep their values.
void LevelController::UnloadLevel() {
  LevelControllerState& s = Running();
  ++s.levelRun;
  if (LevelController* self = s.instance) {
    self->RemoveStage(false);
    PUController::ResetBehaviors();
    if (self->obstructedHolesChecker) {
      self->StopRoutine(self->obstructedHolesChecker);
      self->obstructedHolesChecker = {};
    }
  }
  s.levelLeft.Invoke();
}

// Rebuilds the stage the player is on, with stageId unchanged. The old stage goes now and the new
// one comes in a later frame; levelRun stays as it is, so that pending build is accepted.
void LevelController::ReloadStage() {
  LevelControllerState& s = Running();
  if (s.instance == nullptr || s.level == nullptr) return;
  s.instance->RemoveStage(false);
  s.stage = &s.level->Stages()[static_cast<size_t>(s.stageId)];
  s.destroyedPlanksCounter = 0;
  LoadCurrentStageNextFrame();
}

void LevelController::LoadCurrentStageNextFrame() {
  const int run = Running().levelRun;
  // A later engine frame, wherever the request comes from: a tween's
  // callback, or the overlay's animation event earlier in a frame whose
  // tween pass is still to come.
  const int requested = engine::Time::FrameCount();
  // The condition is polled until the frame number has moved on: a request made in frame 100 does
  // nothing in frame 100 and builds in 101 at the earliest. The wait is completed before the
  // checks, so it also ends when the level has been left meanwhile.
  Tween::DoWaitForCondition([run, requested](TweenCase& wait) {
    if (engine::Time::FrameCount() <= requested) return;
    wait.Complete();
    LevelControllerState& s = Running();
    if (s.levelRun != run || s.instance == nullptr || s.stage == nullptr) return;
    s.instance->stageLoader->LoadStage(*s.stage);
    if (UIGame* page = UIController::GetPage<UIGame>()) page->SetActiveStage(s.stageId);
    InitTimer();
  });
}

// A stage's override changes the length but cannot switch the countdown on: with the toggle off
// nothing starts. With 120 s in the game data and an override of 45, the stage gets 45.
void LevelController::InitTimer() {
  LevelControllerState& s = Running();
  const GameData& data = GameController::Data();
  if (!data.GameplayTimerEnabled() || s.instance == nullptr) return;
  float seconds = data.GameplayTimerValue();
  if (s.stage != nullptr && s.stage->TimerOverrideEnabled()) seconds = s.stage->TimerOverride();
  // Begin copies the maximum into the time left, so the maximum has to be set first.
  s.instance->gameplayTimer->SetMaxTime(seconds);
  s.instance->gameplayTimer->Begin();
}

// A screw fits when each plank under the click has a hole there and the board adds one more: two
// planks need three holes. Two planks with two holes means one plank blocks the way, and an empty
// list fails because 0 is not 1. Distances are measured from the first hole in the list.
bool LevelController::HolesLineUp(const std::vector<IClickableObject*>& clickableObjects2D) {
  const HoleBehavior* top = nullptr;
  int holes = 0;
  int planks = 0;
  for (IClickableObject* object : clickableObjects2D) {
    if (auto* hole = dynamic_cast<HoleBehavior*>(object)) {
      if (top == nullptr) top = hole;
      if (PlanarDistance(top->Position(), hole->Position()) > ALIGNMENT_DISTANCE) return false;
      ++holes;
    } else if (dynamic_cast<PlankBehavior*>(object) != nullptr) {
      ++planks;
    }
  }
  return holes == planks + 1;
}

// Returns true only if a screw was selected and has been given its new holes; in the other cases
// nothing has changed.
bool LevelController::ProcessClick(const std::vector<IClickableObject*>& clickableObjects2D) {
  if (!HolesLineUp(clickableObjects2D)) return false;
  ScrewBehavior* screw = ScrewBehavior::SelectedScrew();
  if (screw == nullptr) return false;
  std::vector<HoleBehavior*> newHoles;
  for (IClickableObject* object : clickableObjects2D) {
    if (auto* hole = dynamic_cast<HoleBehavior*>(object)) newHoles.push_back(hole);
  }
  screw->ChangeHoles(std::move(newHoles));
  return true;
}

// Counts even after the countdown has run out; CheckStageCompleted then returns early, and the
// count waits for a revive.
void LevelController::UpdateDestroyedPlanks() {
  ++Running().destroyedPlanksCounter;
  CheckStageCompleted();
}

// The check matters when the last planks fell after time ran out: the stage then completes at once
// instead of waiting for a plank that will never come.
void LevelController::ResumeAfterRevive() {
  Running().levelFailed = false;
  CheckStageCompleted();
}

void LevelController::CheckStageCompleted() {
  LevelControllerState& s = Running();
  if (s.instance == nullptr || s.level == nullptr || s.levelFailed) return;
  if (s.destroyedPlanksCounter != s.instance->stageLoader->AmountOfPlanks()) return;

  // Advanced before the comparison: in a level of three stages, clearing the first gives 1 and
  // loads the second, while clearing the third gives 3, which is no longer below 3, and the level
  // ends.
  ++s.stageId;
  s.instance->gameplayTimer->Reset();
  if (s.stageId < static_cast<int>(s.level->Stages().size())) {
    const int run = s.levelRun;
    // Runs when the stage-complete overlay calls it, or at once without a game page. The player
    // may have left the level by then, hence the comparison of run numbers.
    SimpleCallback onMaxFade = [run] {
      LevelControllerState& now = Running();
      if (now.levelRun != run || now.instance == nullptr) return;
      now.instance->RemoveStage(true);
      now.stage = &now.level->Stages()[static_cast<size_t>(now.stageId)];
      now.destroyedPlanksCounter = 0;
      PlayLevelSound(AudioController::AudioClips().levelComplete);
      LoadCurrentStageNextFrame();
    };
    if (UIGame* page = UIController::GetPage<UIGame>()) {
      page->ShowStageComplete(std::move(onMaxFade));
    } else {
      onMaxFade.Invoke();
    }
    return;
  }

  // Must come before both rewards, since GetPUReward and GetCurrentLevelReward read this flag to
  // tell a first completion from a replay.
  s.firstTimeCompletedLevel = LevelProgress::CompleteLevel(*s.levelSave);
  LevelProgressChanged();
  for (const PUPrice& reward : GetPUReward()) PUController::AddPowerUp(reward.powerUpType, reward.amount);
  // The coins are paid as the level ends; the complete page only shows them.
  CurrenciesController::Add(CurrencyType::Coins, GetCurrentLevelReward());
  s.isRaycastEnabled = false;
  GameController::OnLevelCompleted();
  PlayLevelSound(AudioController::AudioClips().levelComplete);
}

void LevelController::OnGameplayTimerFinished() {
  // Leaving a level leaves its countdown running; one that ends in the menu
  // (or after the level has ended) is no failure of anything.
  if (!GameController::IsGameActive()) return;
  Running().levelFailed = true;
  Running().isRaycastEnabled = false;
  GameController::OnLevelFailed();
  PlayLevelSound(AudioController::AudioClips().levelFailed);
}

// Boosters are given for the first completion only; a replay gets an empty list.
std::vector<PUPrice> LevelController::GetPUReward() {
  const LevelControllerState& s = Running();
  if (s.level == nullptr || !s.firstTimeCompletedLevel) return {};
  return s.level->PowerUpsReward();
}

// A level may replace the general base reward with its own. The first completion pays that base
// unrounded; a replay pays a percentage of it, rounded to a multiple of ten.
int LevelController::GetCurrentLevelReward() {
  const LevelControllerState& s = Running();
  const GameData& data = GameController::Data();
  const int base = s.level != nullptr && s.level->OverrideLevelReward().enabled ? s.level->OverrideLevelReward().value
                                                                                 : data.CoinsRewardPerLevel();
  if (s.firstTimeCompletedLevel) return base;
  // Single precision in exactly this order; nearbyint rounds halves to even.
  const float percent = static_cast<float>(data.ReplayingLevelRewardPercent().Handle(0));
  // At 20 percent, a base of 50 gives 1.0 and pays 10; 75 gives 1.5, which rounds to 2 and pays
  // 20; 25 gives 0.5, which rounds to 0 and pays nothing.
  const float tens = percent / 100.0f * static_cast<float>(base) / 10.0f;
  return static_cast<int>(std::nearbyint(tens)) * 10;
}

// Brings the saved progress back in line with the number of levels in the database.
void LevelController::ClampMaxReachedLevel() {
  LevelControllerState& s = Running();
  if (s.levelSave == nullptr || s.instance == nullptr) return;
  LevelProgress::ClampMaxReachedLevel(*s.levelSave, s.instance->database->AmountOfLevels());
  LevelProgressChanged();
}

void LevelController::PlaceAdditionalBaseHole(glm::vec3 position) {
  if (LevelController* self = Running().instance) self->stageLoader->PlaceAdditionalBaseHole({position.x, position.y});
}

// The hole is open when the planks over it and their aligned holes are equal in number: no plank
// at all passes as 0 = 0, and two planks with one hole fail. A plank hole that is off centre
// settles it at once, as -1 matches no count of planks.
bool LevelController::CanTakeScrew(const BaseHoleBehavior& hole) {
  const glm::vec3 centre = hole.Position();
  int planks = 0;
  int holes = 0;
  for (IClickableObject* object :
       RaycastController::HasOverlapCircle2D({centre.x, centre.y}, hole.PhysicsRadius(), OBSTRUCTED_HOLES_MASK)) {
    if (dynamic_cast<PlankBehavior*>(object) != nullptr) {
      ++planks;
    } else if (dynamic_cast<PlankHoleBehavior*>(object) != nullptr) {
      if (PlanarDistance(object->Position(), centre) > ALIGNMENT_DISTANCE) {
        holes = -1;
        break;
      }
      ++holes;
    }
  }
  return planks == holes;
}

// Looks at regular intervals for a base hole that is not active and could take a screw; one is
// enough to hide the hint and restart the count. While the game is not active, checks are skipped
// and the count stays where it was.
engine::Routine LevelController::ObstructedHolesChecker() {
  const CheckerCount alive;
  UIGame* page = UIController::GetPage<UIGame>();
  int counter = 0;
  while (true) {
    co_await engine::WaitSeconds{OBSTRUCTED_HOLES_CHECK_INTERVAL};
    if (!GameController::IsGameActive()) continue;
    bool usable = false;
    for (const BaseHoleBehavior* hole : stageLoader->BaseHoles()) {
      if (!hole->IsActive() && CanTakeScrew(*hole)) {
        usable = true;
        break;
      }
    }
    if (usable) {
      if (page != nullptr) page->HideNoMoreMovesIndicator(false);
      counter = 0;
      continue;
    }
    // Compared before counting up, so the hint appears on the check after NO_MORE_MOVES_TICKS
    // failed ones. The equality shows it once per run of failures, because the counter then moves
    // past the value.
    if (counter == NO_MORE_MOVES_TICKS && page != nullptr) page->ShowNoMoreMovesIndicator();
    ++counter;
  }
}

// The accessors from here on may be called without a live controller: those that go through the
// instance or the save then return null or 0.
LevelController* LevelController::Instance() { return Running().instance; }
bool LevelController::IsLevelLoaded() { return Running().isLevelLoaded; }
const LevelData* LevelController::Level() { return Running().level; }
const StageData* LevelController::Stage() { return Running().stage; }
int LevelController::StageId() { return Running().stageId; }
const LevelDatabase* LevelController::Database() { return Running().instance ? Running().instance->database : nullptr; }
int LevelController::MaxReachedLevelIndex() { return Running().levelSave ? Running().levelSave->MaxReachedLevelIndex : 0; }
int LevelController::DisplayedLevelIndex() { return Running().levelSave ? Running().levelSave->DisplayLevelIndex : 0; }
LevelSave* LevelController::GetLevelSave() { return Running().levelSave; }
StageLoader* LevelController::StageLoader() { return Running().instance ? Running().instance->stageLoader.get() : nullptr; }
const PlanksSkinData* LevelController::LoadedSkin() {
  return Running().instance && Running().instance->skinManager ? Running().instance->skinManager->Data : nullptr;
}
GameplayTimer* LevelController::GameplayTimer() { return Running().instance ? Running().instance->gameplayTimer.get() : nullptr; }
bool LevelController::IsRaycastEnabled() { return Running().isRaycastEnabled; }
void LevelController::SetIsRaycastEnabled(bool enabled) { Running().isRaycastEnabled = enabled; }
int LevelController::DestroyedPlanksCounter() { return Running().destroyedPlanksCounter; }
void LevelController::ResetDestroyedPlanks() { Running().destroyedPlanksCounter = 0; }
int LevelController::RunningObstructedHolesCheckers() { return runningCheckers; }
// Gives a reference into the shared state, so listeners added through it last until the next Init
// or OnDestroy.
SimpleCallback& LevelController::LevelLoaded() { return Running().levelLoaded; }
SimpleCallback& LevelController::LevelLeft() { return Running().levelLeft; }

}  // namespace Brakmor
