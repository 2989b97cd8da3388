/*
 * Carries a booster lesson from the unlock event to one of two ends: the booster used, or the
 * level left or over before that. Init subscribes to the unlock, and the script a derived class
 * starts calls GiveOneBooster before HighlightPU, which draws around the panel GiveOneBooster
 * looked up. The record's isActive and the saved stock are written together, so an early end, or
 * the next start of the game, can tell that an amount is still owed to the player.
 */
#include "game/tutorial/BoosterTutorial.h"

#include <algorithm>
#include <typeindex>

#include "core/audio/AudioController.h"
#include "core/particles/ParticlesController.h"
#include "core/save/SaveController.h"
#include "engine/objects/GameObject.h"
#include "game/GameController.h"
#include "game/GameParticles.h"
#include "game/LevelController.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUSettings.h"
#include "game/powerups/PUUIBehavior.h"
#include "game/powerups/PUUIController.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"
#include "ui/tutorial/TutorialCanvasController.h"
#include "ui/tutorial/TutorialSpace.h"

namespace Brakmor {

BoosterTutorial::BoosterTutorial(TutorialID id, PUType type, std::string message)
    : BaseTutorial(id, true), firstMessage(std::move(message)), powerUpType(type) {}

void BoosterTutorial::Init() {
  InitSave();
  // The stock has a save object of its own beside the tutorial's record: for PUTimer the name is
  // "TUTORIAL:PUTimer:Stock".
  stockBefore = SaveController::GetSaveObject<SimpleIntSave>(SaveName(TutorialId()) + ":Stock");
  gameUI = UIController::GetPage<UIGame>();
  if (IsFinished()) return;  // never again
  if (IsActive()) {
    // The game was closed during the lesson: the booster is unlocked already,
    // so the lesson would never come back. It ends here, nothing lost.
    GiveBackTheStock();
    FinishTutorial();
    return;
  }
  // Dropping the former token first keeps a repeated Init from leaving two handlers, which would
  // start the lesson twice.
  PUController::Unlocked().Remove(unlockedToken);
  unlockedToken = PUController::Unlocked().Add([this](PUType type) { OnPUUnlocked(type); });
}

void BoosterTutorial::OnPUUnlocked(PUType type) {
  // The event reports whichever booster was unlocked, so other types are passed over. The handler
  // stays subscribed after the lesson ends, hence the second look at IsFinished.
  if (type == powerUpType && !IsFinished()) StartTutorial();
}

void BoosterTutorial::GiveOneBooster() {
  PUUIController* bar = PUController::PowerUpsUIController();
  powerUpPanel = bar != nullptr ? bar->GetPanel(powerUpType) : nullptr;
  if (saveData != nullptr && stockBefore != nullptr) {
    saveData->isActive = true;
    // The amount has to be read before it is overwritten below: a player who owned 3 gets 3 stored
    // here and then holds 1 for the lesson.
    stockBefore->value = PUController::PowerUpAmount(powerUpType);
    SaveController::MarkAsSaveIsRequired();
  }
  PUController::SetPowerUpAmount(powerUpType, 1);
  if (PUUIBehavior* panel = powerUpPanel.Get()) panel->Redraw();
  SubscribeLevelLeft();
}

void BoosterTutorial::SubscribeLevelLeft() {
  UnsubscribeLevelLeft();
  levelLeftToken = LevelController::LevelLeft().Add([this] { OnLevelLeft(); });
  // The game page closes for good when the level is completed or lost; a
  // pause closes it with the game still on.
  pageClosedToken = UIController::PageClosed().Add([this](UIPage& /*page*/, std::type_index type) {
    if (type == std::type_index(typeid(UIGame)) && !GameController::IsGameActive()) OnLevelLeft();
  });
}

void BoosterTutorial::UnsubscribeLevelLeft() {
  LevelController::LevelLeft().Remove(levelLeftToken);
  UIController::PageClosed().Remove(pageClosedToken);
  levelLeftToken = 0;
  pageClosedToken = 0;
}

void BoosterTutorial::HighlightPU() {
  // The step is set before the panel is looked for, so the lesson counts as running even when
  // there is no button to point at.
  step = STEP_HIGHLIGHT;
  PUUIBehavior* panel = powerUpPanel.Get();
  if (panel == nullptr) return;
  engine::RectTransform& button = engine::RectTransform::Of(panel->GetGameObject());
  const glm::vec3 position = TutorialSpace::WorldPositionOf(button);
  if (UIGame* page = gameUI.Get()) {
    page->MessageBox().Activate(FormatMessage(firstMessage, textHighlightColor),
                                position + glm::vec3(0.0f, MESSAGE_OFFSET, 0.0f), FONT_SIZE);
    page->MessageBox().ActivateTutorial();
  }
  TutorialCanvasController::ActivateTutorialCanvas(button, true, true);
  TutorialCanvasController::ActivatePointer(position + glm::vec3(0.0f, POINTER_OFFSET, 0.0f),
                                            TutorialCanvasController::POINTER_SHOW_PU);
}

void BoosterTutorial::CompleteWithDefaultAmount() {
  step = STEP_DONE;
  if (PUBehavior* behavior = PUController::GetPowerUpBehavior(powerUpType)) {
    PUController::SetPowerUpAmount(powerUpType, behavior->Settings().DefaultAmount());
  }
  // With isActive cleared, GiveBackTheStock can no longer replace the default amount with the old
  // stock. FinishTutorial then asks for the save.
  if (saveData != nullptr) saveData->isActive = false;
  AudioController::PlaySound(AudioController::AudioClips().tutorialComplete, 1.0f, 1.0f);
  ParticlesController::PlayParticle(GameParticles::TUTORIAL_COMPLETE);
  UnsubscribeLevelLeft();
  FinishTutorial();
}

void BoosterTutorial::OnLevelLeft() {
  // Both the level being left and the page closing lead here, so a second call finds the lesson
  // finished and does nothing.
  if (IsFinished()) return;
  step = STEP_DONE;
  GiveBackTheStock();
  FinishTutorial();
  // This call is virtual: a selecting tutorial also drops its selection handler here.
  Unsubscribe();
  UnsubscribeLevelLeft();
  TutorialCanvasController::ResetTutorialCanvas();
  TutorialCanvasController::ResetPointer();
  if (UIGame* page = gameUI.Get()) {
    // The instruction goes with the level, or the next level would open on it.
    page->MessageBox().Disable();
    if (TimerVisualiser* timer = page->GameplayTimer()) timer->Hide();
  }
}

void BoosterTutorial::GiveBackTheStock() {
  step = STEP_DONE;
  if (saveData == nullptr || stockBefore == nullptr || !saveData->isActive) return;
  saveData->isActive = false;
  // A stock of 0 comes back as 1, since the lesson handed out one booster; a stock of 3 comes back
  // as 3.
  PUController::SetPowerUpAmount(powerUpType, std::max(stockBefore->value, 1));
  if (PUUIBehavior* panel = powerUpPanel.Get()) panel->Redraw();
  SaveController::MarkAsSaveIsRequired();
}

void BoosterTutorial::SubscribeUsed() {
  PUController::Used().Remove(usedToken);
  usedToken = PUController::Used().Add([this](PUType type) { OnPUUsed(type); });
}

void BoosterTutorial::UnsubscribeUsed() {
  PUController::Used().Remove(usedToken);
  usedToken = 0;
}

void BoosterTutorial::Unsubscribe() { UnsubscribeUsed(); }

// The handlers capture this and sit in events that do not belong to this component, so they must
// be removed before it goes.
void BoosterTutorial::OnDestroy() {
  PUController::Unlocked().Remove(unlockedToken);
  UnsubscribeLevelLeft();
  Unsubscribe();
}

UIGame* BoosterTutorial::GameUI() const { return gameUI.Get(); }
PUUIBehavior* BoosterTutorial::PowerUpPanel() const { return powerUpPanel.Get(); }

}  // namespace Brakmor
