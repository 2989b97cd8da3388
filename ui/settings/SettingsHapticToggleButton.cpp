/*
 * Keeps a cached on/off flag in step with the shared vibration switch and redraws the toggle from
 * it. Clicks write to the switch, while changes made elsewhere arrive through a subscription held
 * from OnEnable to OnDisable.
 */
#include "ui/settings/SettingsHapticToggleButton.h"

#include "core/audio/AudioController.h"
#include "core/haptic/Haptic.h"

namespace Brakmor {

void SettingsHapticToggleButton::Init() {
  isActive = Haptic::IsActive();
  Redraw();
}

void SettingsHapticToggleButton::OnClick() {
  Haptic::SetIsActive(!isActive);
  // Read back rather than assumed, so the button shows the state the switch really has.
  isActive = Haptic::IsActive();
  Redraw();
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

void SettingsHapticToggleButton::Select() {
  SettingsButtonBase::Select();
  look.SetSelected(true);
}

void SettingsHapticToggleButton::Deselect() {
  SettingsButtonBase::Deselect();
  look.SetSelected(false);
}

void SettingsHapticToggleButton::Redraw() { look.Redraw(isActive); }

void SettingsHapticToggleButton::OnStateChanged(bool active) {
  isActive = active;
  Redraw();
}

void SettingsHapticToggleButton::OnEnable() {
  isActive = Haptic::IsActive();
  Redraw();
  // The flag pairs one Add with one Remove; stateToken belongs to a live subscription only while
  // it is set.
  if (!listening) {
    listening = true;
    engine::Weak<SettingsHapticToggleButton> self(this);
    stateToken = Haptic::StateChanged().Add([self](bool active) {
      if (SettingsHapticToggleButton* button = self.Get()) button->OnStateChanged(active);
    });
  }
}

void SettingsHapticToggleButton::OnDisable() {
  if (!listening) return;
  listening = false;
  Haptic::StateChanged().Remove(stateToken);
}

}  // namespace Brakmor
