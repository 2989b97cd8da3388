#pragma once
// Builds the settings page in code: the dimmed background, and a panel in
// the middle of the screen with the title and close button, a row of three
// switches (music, sound, vibration) and the privacy-policy and
// terms-of-use buttons, one under the other.
#include "engine/ui/RectTransform.h"
#include "ui/PageStyle.h"
#include "ui/settings/UISettings.h"

namespace Brakmor {

class UISettingsLayout {
 public:
  static constexpr float TITLE_HEIGHT = PageStyle::CardTitleRowBottom;
  static constexpr float SWITCHES_HEIGHT = 330.0f;
  static constexpr float LINK_HEIGHT = 180.0f;
  static constexpr float BOTTOM_PADDING = 50.0f;

  static UISettings& Build(engine::RectTransform& canvasRoot);
  // The settings button other screens carry: a gear on a square button.
  static engine::Button& BuildPanelButton(engine::RectTransform& parent, glm::vec2 anchor, glm::vec2 position);
};

}  // namespace Brakmor
