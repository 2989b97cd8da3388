/*
 * Opens the settings page when the button on the same object is clicked; clicks arrive only once
 * Bind has run.
 */
#include "ui/settings/SettingsPanelButton.h"

#include "core/audio/AudioController.h"
#include "engine/objects/GameObject.h"
#include "ui/UIController.h"
#include "ui/settings/UISettings.h"

namespace Brakmor {

void SettingsPanelButton::Bind() {
  button = GetGameObject().GetComponent<engine::Button>();
  // Without a button on the object nothing is bound, but OnClick can still be called directly.
  if (engine::Button* b = button.Get()) {
    engine::Weak<SettingsPanelButton> self(this);
    b->onClick.Add([self] {
      if (SettingsPanelButton* target = self.Get()) target->OnClick();
    });
  }
}

void SettingsPanelButton::OnClick() {
  UIController::ShowPage<UISettings>();
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

}  // namespace Brakmor
