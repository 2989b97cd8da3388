/*
 * Shows the free hint's instruction and records the lesson at that same moment, so HintOver goes
 * by step, not the saved record, to know whether its message is up.
 */
#include "game/tutorial/HintTutorial.h"

#include "ui/UIController.h"
#include "ui/game/UIGame.h"

namespace Brakmor {

void HintTutorial::StartTutorial() {
  if (IsFinished()) return;
  step = STEP_SHOWN;
  if (UIGame* page = UIController::GetPage<UIGame>()) {
    page->MessageBox().Activate(FormatMessage(message, textHighlightColor), {0.0f, MESSAGE_HEIGHT, 0.0f}, FONT_SIZE);
  }
  FinishTutorial();
}

void HintTutorial::HintOver() {
  if (step != STEP_SHOWN) return;
  step = 0;
  if (UIGame* page = UIController::GetPage<UIGame>()) page->MessageBox().Disable();
}

}  // namespace Brakmor
