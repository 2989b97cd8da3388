/*
 * Runs the one-step script of a booster that acts on its tap: Used is subscribed at the start, and
 * the first matching event clears the hints and finishes the tutorial.
 */
#include "game/tutorial/PUTimerTutorial.h"

#include "game/GameController.h"
#include "ui/game/UIGame.h"
#include "ui/tutorial/TutorialCanvasController.h"

namespace Brakmor {

void PUTimerTutorial::OnPUUnlocked(PUType type) {
  // Returning here finishes nothing, so a later unlock event can still start the tutorial.
  if (!GameController::Data().GameplayTimerEnabled()) return;
  BoosterTutorial::OnPUUnlocked(type);
}

void PUTimerTutorial::StartTutorial() {
  GiveOneBooster();
  SubscribeUsed();
  HighlightPU();
}

void PUTimerTutorial::OnPUUsed(PUType type) {
  if (type != POWER_UP_TYPE) return;
  UnsubscribeUsed();
  if (UIGame* page = GameUI()) page->MessageBox().Disable();
  TutorialCanvasController::ResetPointer();
  TutorialCanvasController::ResetTutorialCanvas();
  CompleteWithDefaultAmount();
}

}  // namespace Brakmor
