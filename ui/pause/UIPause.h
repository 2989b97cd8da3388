#pragma once
// The pause page, opened by the game page's exit button: the board dimmed
// and a card sliding up with continue, close and quit. The page holds the
// level's countdown from the moment it opens until it has closed, across
// the start of the next stage too; quit asks first
// (UILevelQuitPopUp) and, confirmed, leaves for the menu behind the overlay,
// costing a life only when the lives are full. While the page is open the
// board takes no taps.
#include "core/tween/TweenCase.h"
#include "engine/events/Event.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/IPopupWindow.h"
#include "ui/UIPage.h"
#include "ui/pause/UILevelQuitPopUp.h"

namespace Brakmor {

class UIPause final : public UIPage, public IPopupWindow {
 public:
  static constexpr float ANIMATION_DURATION = 0.3f;  // seconds
  static constexpr float OVERLAY_DURATION = 0.3f;    // seconds
  static constexpr float BACKGROUND_ALPHA = 0.3f;
  // The card's anchored position while hidden, below the screen.
  static constexpr glm::vec2 HIDDEN_POSITION{0.0f, -2000.0f};

  engine::Weak<engine::Image> backgroundImage;
  engine::Weak<engine::RectTransform> panel;
  engine::Weak<engine::Button> closeButton;
  engine::Weak<engine::Button> continueButton;
  engine::Weak<engine::Button> quitButton;
  engine::Weak<UILevelQuitPopUp> levelQuitPopUp;

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  void OnContinueButtonClicked();
  void OnQuitButtonClicked();
  // The quit popup's answers.
  void ExitPopUpConfirmExitButton();
  void ExitPopCloseButton();

  bool IsOpened() const override { return IsPageDisplayed(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayBackgroundFade(float alpha, SimpleCallback onCompleted);
  // Once per enabling: the page is enabled before it is wired, so Init listens too.
  void ListenToQuitPopUp();
  // The page has gone, with its animation or without.
  void OnClosed();

  engine::EventToken confirmToken = 0;
  engine::EventToken cancelToken = 0;
  bool quitting = false;
  TweenCaseRef panelCase;
  TweenCaseRef backgroundCase;
};

}  // namespace Brakmor
