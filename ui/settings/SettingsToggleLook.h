#pragma once
// What a settings toggle shows: its icon picture for on and for off, and a
// selection highlight (hidden unless selected).
#include <memory>

#include "engine/image/Picture.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brakmor {

struct SettingsToggleLook {
  engine::Weak<engine::Image> imageRef;
  engine::Weak<engine::Image> selectionImage;
  // "ON" / "OFF" under the icon, so the state reads without the colours.
  engine::Weak<engine::Label> stateLabel;
  std::shared_ptr<const engine::Picture> activeSprite;
  std::shared_ptr<const engine::Picture> disableSprite;

  void Redraw(bool isActive) const;
  void SetSelected(bool selected) const;
};

}  // namespace Brakmor
