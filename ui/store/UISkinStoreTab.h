#pragma once
// One tab button of the skin store. The open tab shows its active colour and
// mask and cannot be tapped; the others show their dim colour and call back
// with their tab when tapped.
#include <functional>

#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/store/TabData.h"

namespace Brakmor {

class UISkinStoreTab final : public engine::Cloneable<UISkinStoreTab> {
 public:
  using TabCallback = std::function<void(const TabData&)>;

  engine::Weak<engine::Button> button;
  engine::Weak<engine::Label> text;
  engine::Weak<engine::Image> enabledMask;
  engine::Weak<engine::Image> disabledMask;
  engine::Weak<engine::Image> backImage;

  const TabData* Data() const { return data; }
  bool IsSelected() const { return isSelected; }

  // Labels the tab with the tab's name and binds its button.
  void Init(const TabData& tab, TabCallback onTabSelected);
  void SetSelectedStatus(bool selected);
  void OnButtonClick();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  const TabData* data = nullptr;
  bool isSelected = false;
  TabCallback onTabSelected;
  engine::EventToken clickToken = 0;
};

}  // namespace Brakmor
