#pragma once
// The page shown when a level is completed: the title pops in over the
// dimmed board, then the next and home buttons. Next loads the following
// level behind the overlay (with random levels off, after the last authored
// level it goes home instead); home goes back to the menu the same way. The
// coin reward line, the coin counter, the booster reward tiles and the
// multiply-for-a-video button join when coins, boosters and ads exist.
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIFadeAnimation.h"
#include "ui/UIPage.h"
#include "ui/UIScaleAnimation.h"

namespace Brakmor {

class UIComplete final : public UIPage {
 public:
  static constexpr float FADE_DURATION = 0.3f;     // seconds
  static constexpr float OVERLAY_DURATION = 0.3f;  // seconds
  static constexpr float BUTTONS_DELAY = 1.0f;     // seconds after the page opens

  engine::Weak<engine::RectTransform> safeAreaTransform;
  UIFadeAnimation backgroundFade{static_cast<engine::CanvasGroup*>(nullptr)};
  UIScaleAnimation levelCompleteLabel{static_cast<engine::GameObject*>(nullptr)};
  engine::Weak<engine::Button> homeButton;
  engine::Weak<engine::Button> nextLevelButton;
  UIScaleAnimation homeButtonScaleAnimation{static_cast<engine::GameObject*>(nullptr)};
  UIScaleAnimation nextLevelButtonScaleAnimation{static_cast<engine::GameObject*>(nullptr)};

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  void NextLevelButton();
  void HomeButton();

 private:
  // The buttons take no tap from a leaving tap until the page shows again,
  // so one tap starts one level change.
  void SetButtonsInteractable(bool interactable);
  // Random levels are off and the player has completed the last authored level.
  static bool AuthoredLevelsUsedUp();
};

}  // namespace Brakmor
