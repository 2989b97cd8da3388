#pragma once
// Turns a sound channel on (volume 1) or off (volume 0); a universal toggle
// turns every channel together and reads as on only while all of them are.
// While enabled it follows the audio controller's volume changes. The
// volume is set before the click plays, so switching sound on clicks and
// switching it off is silent.
#include <vector>

#include "core/audio/AudioType.h"
#include "engine/events/Event.h"
#include "ui/settings/SettingsButtonBase.h"
#include "ui/settings/SettingsToggleLook.h"

namespace Brakmor {

class SettingsSoundToggleButton final : public SettingsButtonBase {
 public:
  bool universal = false;
  AudioType type = AudioType::Music;
  SettingsToggleLook look;
  std::vector<AudioType> availableAudioTypes;

  void Init() override;
  void OnClick() override;
  void Select() override;
  void Deselect() override;

  bool GetState() const;
  void SetState(bool active);
  void Redraw();
  void OnVolumeChanged(AudioType changed, float volume);
  bool IsActive() const { return isActive; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isActive = true;
  engine::EventToken volumeToken = 0;
  bool listening = false;
};

}  // namespace Brakmor
