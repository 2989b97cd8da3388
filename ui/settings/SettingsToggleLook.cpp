/*
 * Pushes a switch's on or off state and its highlight into the widgets it points at, testing each
 * weak reference first, so a part that is unset or gone is skipped.
 */
#include "ui/settings/SettingsToggleLook.h"

#include "engine/objects/GameObject.h"

namespace Brakmor {

void SettingsToggleLook::Redraw(bool isActive) const {
  if (engine::Image* image = imageRef.Get()) image->picture = isActive ? activeSprite : disableSprite;
  if (engine::GameObject* cover = offCover.Get()) cover->SetActive(!isActive);
  if (engine::Label* label = stateLabel.Get()) label->SetText(isActive ? "ON" : "OFF");
}

void SettingsToggleLook::SetSelected(bool selected) const {
  if (engine::Image* image = selectionImage.Get()) image->GetGameObject().SetActive(selected);
}

}  // namespace Brakmor
