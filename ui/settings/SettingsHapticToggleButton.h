#pragma once
// Switches vibration on and off; while enabled it mirrors the vibration
// switch, read on enabling and followed through its state changes.
#include "core/common/SimpleCallback.h"
#include "ui/settings/SettingsButtonBase.h"
#include "ui/settings/SettingsToggleLook.h"

namespace Brakmor {

class SettingsHapticToggleButton final : public SettingsButtonBase {
 public:
  SettingsToggleLook look;

  void Init() override;
  void OnClick() override;
  void Select() override;
  void Deselect() override;
  void Redraw();
  void OnStateChanged(bool active);
  bool IsActive() const { return isActive; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isActive = true;
  engine::EventToken stateToken = 0;
  bool listening = false;
};

}  // namespace Brakmor
