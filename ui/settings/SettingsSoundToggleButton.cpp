/*
 * Maps one on/off switch to the volume of one audio channel or of all the listed ones. The audio
 * controller holds the real state; isActive is a copy, refreshed on Init, on enabling and on
 * volume changes, and the look is redrawn from it.
 */
#include "ui/settings/SettingsSoundToggleButton.h"

#include <iterator>

#include "core/audio/AudioController.h"

namespace Brakmor {

void SettingsSoundToggleButton::Init() {
  if (universal) availableAudioTypes.assign(std::begin(AUDIO_TYPES), std::end(AUDIO_TYPES));
  isActive = GetState();
  Redraw();
}

void SettingsSoundToggleButton::OnClick() {
  // A universal toggle with just one channel off reads as off, so a click turns all channels on.
  SetState(!isActive);
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

void SettingsSoundToggleButton::Select() {
  SettingsButtonBase::Select();
  look.SetSelected(true);
}

void SettingsSoundToggleButton::Deselect() {
  SettingsButtonBase::Deselect();
  look.SetSelected(false);
}

// A universal toggle whose list is still empty reads as on; Init fills the list before asking.
bool SettingsSoundToggleButton::GetState() const {
  if (!universal) return AudioController::IsAudioTypeActive(type);
  for (AudioType each : availableAudioTypes) {
    if (!AudioController::IsAudioTypeActive(each)) return false;
  }
  return true;
}

void SettingsSoundToggleButton::SetState(bool active) {
  isActive = active;
  const float volume = active ? 1.0f : 0.0f;
  if (universal) {
    for (AudioType each : availableAudioTypes) AudioController::SetVolume(each, volume);
  } else {
    AudioController::SetVolume(type, volume);
  }
  Redraw();
}

void SettingsSoundToggleButton::Redraw() { look.Redraw(isActive); }

void SettingsSoundToggleButton::OnVolumeChanged(AudioType changed, float /*volume*/) {
  // A single toggle ignores other channels. A universal one asks them all again, since one change
  // can alter the combined answer.
  if (!universal && changed != type) return;
  isActive = GetState();
  Redraw();
}

void SettingsSoundToggleButton::OnEnable() {
  isActive = GetState();
  Redraw();
  if (!listening) {
    listening = true;
    engine::Weak<SettingsSoundToggleButton> self(this);
    volumeToken = AudioController::VolumeChanged().Add([self](AudioType changed, float volume) {
      if (SettingsSoundToggleButton* button = self.Get()) button->OnVolumeChanged(changed, volume);
    });
  }
}

void SettingsSoundToggleButton::OnDisable() {
  // Guards the token, so a subscription is removed once at most.
  if (!listening) return;
  listening = false;
  AudioController::VolumeChanged().Remove(volumeToken);
}

}  // namespace Brakmor
