#pragma once
// What a settings toggle shows: its icon picture for on and for off, its
// tile in colour when on and greyed when off, and a selection highlight
// (hidden unless selected).
#include <memory>

#include "engine/image/Picture.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brakmor {

struct SettingsToggleLook {
  // A switched-off tile is grey, dark enough for its white icon and name.
  static constexpr engine::Color OFF_COLOR{0.45f, 0.47f, 0.52f, 1.0f};

  engine::Weak<engine::Image> imageRef;
  // Over the coloured tile (which the button tints while pressed) and under
  // the icon and name: shown while the switch is off.
  engine::Weak<engine::GameObject> offCover;
  engine::Weak<engine::Image> selectionImage;
  // "ON" / "OFF" under the icon, so the state reads without the colours.
  engine::Weak<engine::Label> stateLabel;
  std::shared_ptr<const engine::Picture> activeSprite;
  std::shared_ptr<const engine::Picture> disableSprite;

  void Redraw(bool isActive) const;
  void SetSelected(bool selected) const;
};

}  // namespace Brakmor
