#pragma once
// The button on other screens that opens the settings page.
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"

namespace Brakmor {

class SettingsPanelButton final : public engine::Component {
 public:
  static constexpr const char* NAME = "Settings Button";

  engine::Button* Button() const { return button.Get(); }
  // Binds the object's button.
  void Bind();
  void OnClick();

 private:
  engine::Weak<engine::Button> button;
};

}  // namespace Brakmor
