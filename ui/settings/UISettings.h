#pragma once
// The settings page: a panel that slides up over the current screen with a
// column of setting rows, stacked from the top in child order, (music, sound and vibration switches; the
// privacy-policy and terms-of-use links), over a dimmed background. The
// panel is sized to the buttons actually shown each time it opens, so a
// hidden link leaves no gap. The close button (with the click) or a press
// on the background (silently) closes it.
#include "core/tween/TweenCase.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIPage.h"

namespace Brakmor {

class UISettings final : public UIPage {
 public:
  static constexpr float SLIDE_TIME = 0.3f;  // seconds
  static constexpr float HIDDEN_Y = -2000.0f;
  static constexpr float BACKGROUND_ALPHA = 0.3f;

  engine::Weak<engine::Image> backgroundImage;
  engine::Weak<engine::RectTransform> panelRectTransform;
  engine::Weak<engine::RectTransform> contentRectTransform;
  engine::Weak<engine::Button> closeButton;

  engine::RectTransform* ContentRectTransform() const { return contentRectTransform.Get(); }

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;
  void RecalculatePanelSize();
  void OnCloseButtonClicked();
  void OnBackgroundClicked(const engine::PointerEventData& data);

 private:
  TweenCaseRef panelCase;
  TweenCaseRef fadeCase;
};

}  // namespace Brakmor
