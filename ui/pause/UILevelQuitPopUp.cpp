/*
 * Asks whether to leave the level and passes the answer on through two events, leaving the level
 * itself to the listener. Buttons are bound in Awake, so their handles must be set before the
 * object first becomes active.
 */
#include "ui/pause/UILevelQuitPopUp.h"

#include "core/audio/AudioController.h"
#include "economy/lives/LevelLifeCost.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

void UILevelQuitPopUp::Awake() {
  for (engine::Button* close : {closeSmallButton.Get(), closeBigButton.Get()}) {
    if (close != nullptr) close->onClick.Add([this] { ExitPopCloseButton(); });
  }
  if (engine::Button* confirm = confirmButton.Get()) confirm->onClick.Add([this] { ExitPopUpConfirmExitButton(); });
}

// The note is chosen anew at each showing, because the cost of quitting can differ from one to the
// next.
void UILevelQuitPopUp::Show() {
  if (engine::Label* note = noteText.Get()) note->SetText(LevelLifeCost::QuitCostsALife() ? COSTLY_NOTE : FREE_NOTE);
  GetGameObject().SetActive(true);
}

void UILevelQuitPopUp::Hide() { GetGameObject().SetActive(false); }

void UILevelQuitPopUp::ExitPopCloseButton() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  OnCancelExitEvent.Invoke();
  Hide();
}

void UILevelQuitPopUp::ExitPopUpConfirmExitButton() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  OnConfirmExitEvent.Invoke();
}

}  // namespace Brakmor
