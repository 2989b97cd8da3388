/*
 * A tap only plays a sound and reports the tab through the callback; the look changes when
 * SetSelectedStatus is called, and Init must come first because it supplies the data both rely on.
 */
#include "ui/store/UISkinStoreTab.h"

#include "core/audio/AudioController.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

void UISkinStoreTab::OnCloned(const engine::CloneMap& map) {
  map.Remap(button);
  map.Remap(text);
  map.Remap(enabledMask);
  map.Remap(disabledMask);
  map.Remap(backImage);
  // Zero means no listener is bound, so the copy's first Init removes nothing.
  clickToken = 0;
}

void UISkinStoreTab::Init(const TabData& tab, TabCallback callback) {
  // Only the address is kept, so the TabData must outlive this tab.
  data = &tab;
  onTabSelected = std::move(callback);
  if (engine::Label* label = text.Get()) label->SetText(tab.name);
  if (engine::Button* b = button.Get()) {
    // A repeated Init replaces the earlier listener; otherwise one tap would call back twice.
    if (clickToken != 0) b->onClick.Remove(clickToken);
    clickToken = b->onClick.Add([this] { OnButtonClick(); });
  }
  SetSelectedStatus(false);
}

void UISkinStoreTab::SetSelectedStatus(bool selected) {
  isSelected = selected;
  if (engine::Image* mask = enabledMask.Get()) mask->GetGameObject().SetActive(selected);
  if (engine::Image* mask = disabledMask.Get()) mask->GetGameObject().SetActive(!selected);
  if (engine::Image* back = backImage.Get(); back != nullptr && data != nullptr) {
    back->color = selected ? data->tabActiveColor : data->tabDisabledColor;
  }
  if (engine::Button* b = button.Get()) b->interactable = !selected;
}

void UISkinStoreTab::OnButtonClick() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  if (onTabSelected && data != nullptr) onTabSelected(*data);
}

}  // namespace Brakmor
