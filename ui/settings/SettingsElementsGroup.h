#pragma once
// Marks a row of the settings column that holds several buttons: the row
// counts towards the panel's height while any of its buttons is shown.
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

class SettingsElementsGroup final : public engine::Component {
 public:
  bool IsGroupActive() const {
    const engine::Transform& row = GetTransform();
    for (size_t i = 0; i < row.ChildCount(); ++i) {
      if (row.GetChild(i).GetGameObject().ActiveSelf()) return true;
    }
    return false;
  }
};

}  // namespace Brakmor
