/*
 * Forwards an engine button's clicks to the subclass's OnClick through a weak reference, so a
 * click after this component is gone does nothing.
 */
#include "ui/settings/SettingsButtonBase.h"

#include "engine/objects/GameObject.h"

namespace Brakmor {

void SettingsButtonBase::Bind() {
  rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
  button = GetGameObject().GetComponent<engine::Button>();
  if (engine::Button* b = button.Get()) {
    engine::Weak<SettingsButtonBase> self(this);
    // Each call adds another handler, so a second Bind would run OnClick twice per click.
    b->onClick.Add([self] {
      if (SettingsButtonBase* target = self.Get()) target->OnClick();
    });
  }
  isSelected = false;
  Deselect();
  Init();
}

}  // namespace Brakmor
