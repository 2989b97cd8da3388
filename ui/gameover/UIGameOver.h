#pragma once
// The page shown when a level is failed (the time ran out): the title and
// the extra time a revive gives ("+30"), and three buttons. Revive renews
// the clock and plays on from the board as it was; replay restarts the
// level from its first stage; menu goes back to the main menu. The lives
// counter and the add-lives panel join when lives exist.
#include "economy/lives/LivesIndicator.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/PulseLoop.h"
#include "ui/UIFadeAnimation.h"
#include "ui/UIPage.h"
#include "ui/UIScaleAnimation.h"
#include "ui/lives/AddLivesPanel.h"

namespace Brakmor {

class UIGameOver final : public UIPage {
 public:
  static constexpr float FADE_DURATION = 0.3f;   // seconds
  static constexpr float SHOW_DELAY = 0.24f;     // seconds before the title and buttons pop in
  // Seconds on the countdown a revive gives.
  static constexpr const char* ADDITIONAL_TIME_LABEL = "+{0} s";

  engine::Weak<engine::RectTransform> safeAreaRectTransform;
  engine::Weak<engine::Label> additionalTimeText;
  engine::Weak<engine::Button> menuButton;
  engine::Weak<engine::Button> replayButton;
  engine::Weak<engine::Button> reviveButton;
  UIScaleAnimation levelFailed{static_cast<engine::GameObject*>(nullptr)};
  UIFadeAnimation backgroundFade{static_cast<engine::CanvasGroup*>(nullptr)};
  UIScaleAnimation menuButtonScalable{static_cast<engine::GameObject*>(nullptr)};
  UIScaleAnimation replayButtonScalable{static_cast<engine::GameObject*>(nullptr)};
  UIScaleAnimation reviveButtonScalable{static_cast<engine::GameObject*>(nullptr)};
  engine::Weak<LivesIndicator> livesIndicator;
  engine::Weak<AddLivesPanel> addLivesPanel;

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  // Asks for a rewarded video; a watched one revives.
  void ReviveButton();
  // `watchedRV`: the video was watched to the end.
  void ReviveCallback(bool watchedRV);
  void ReplayButton();
  void MenuButton();

  bool IsPulsing() const { return continuePingPong.IsRunning(); }

 private:
  PulseLoop continuePingPong;
  TweenCaseRef showCase;
};

}  // namespace Brakmor
