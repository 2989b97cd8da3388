#pragma once
// Base of the settings page's buttons. Once its parts are set, Bind()
// takes its own rectangle and button, binds the click to OnClick(), clears
// the selection and calls Init().
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class SettingsButtonBase : public engine::Component {
 public:
  engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
  engine::Button* Button() const { return button.Get(); }
  bool IsSelected() const { return isSelected; }

  void Bind();
  virtual void Init() {}
  virtual void OnClick() = 0;
  virtual void Select() { isSelected = true; }
  virtual void Deselect() { isSelected = false; }

 private:
  engine::Weak<engine::RectTransform> rectTransform;
  engine::Weak<engine::Button> button;
  bool isSelected = false;
};

}  // namespace Brakmor
