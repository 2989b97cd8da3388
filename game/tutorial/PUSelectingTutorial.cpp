/*
 * Runs the two-step script of a booster that is selected before it is used, driven by the
 * behavior's SelectStateChanged event. Selecting shows the second instruction and subscribes to
 * Used; unselecting restores the highlight and drops that subscription.
 */
#include "game/tutorial/PUSelectingTutorial.h"

#include "game/LevelController.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "ui/game/UIGame.h"
#include "ui/tutorial/TutorialCanvasController.h"

namespace Brakmor {

void PUSelectingTutorial::StartTutorial() {
  isPUUsed = false;
  if (GameplayTimer* timer = LevelController::GameplayTimer()) timer->SetIsActive(false);
  if (UIGame* page = GameUI()) {
    if (TimerVisualiser* display = page->GameplayTimer()) display->Hide();
  }
  GiveOneBooster();
  if (PUBehavior* behavior = PUController::GetPowerUpBehavior(PowerUpType())) {
    selectedBehavior = behavior;
    behavior->SelectStateChanged.Remove(selectToken);
    selectToken = behavior->SelectStateChanged.Add([this](bool selected) { OnSelectStateChanged(selected); });
  }
  HighlightPU();
}

void PUSelectingTutorial::OnSelectStateChanged(bool selected) {
  // Once the booster is used, a selection change must not light the button again.
  if (isPUUsed) return;
  if (!selected) {
    HighlightPU();
    UnsubscribeUsed();
    return;
  }
  step = STEP_SELECTED;
  // The dimming has to go now, because the next tap is on the board.
  TutorialCanvasController::ResetTutorialCanvas();
  TutorialCanvasController::ResetPointer();
  if (UIGame* page = GameUI()) {
    page->MessageBox().Activate(FormatMessage(secondMessage, textHighlightColor),
                                {0.0f, SECOND_MESSAGE_HEIGHT, 0.0f}, FONT_SIZE);
  }
  SubscribeUsed();
}

void PUSelectingTutorial::OnPUUsed(PUType type) {
  if (type != PowerUpType()) return;
  isPUUsed = true;
  Unsubscribe();
  if (UIGame* page = GameUI()) page->MessageBox().Disable();
  TutorialCanvasController::ResetPointer();
  CompleteWithDefaultAmount();
}

void PUSelectingTutorial::Unsubscribe() {
  // The weak reference is to the base Component, so the cast recovers the type that has the event;
  // a destroyed behavior gives null. The reference is reset only after the handler is removed
  // through it.
  if (auto* behavior = dynamic_cast<PUBehavior*>(selectedBehavior.Get())) behavior->SelectStateChanged.Remove(selectToken);
  selectToken = 0;
  selectedBehavior.Reset();
  BoosterTutorial::Unsubscribe();
}

}  // namespace Brakmor
