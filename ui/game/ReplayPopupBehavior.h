#pragma once
// The replay-stage offer of the game page: the stage starts over from its
// layout with a fresh countdown, paid with replayStageCost coins through
// the buy button (which the player can press only while the coins cover
// it) or with a rewarded video. It slides up over a dimmed page; from its
// opening until its closing slide has ended it holds the countdown, also
// across the start of a stage built behind it.
#include <string>

#include "core/tween/TweenCase.h"
#include "economy/ui/UICurrencyButton.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class GameplayTimer;

class ReplayPopupBehavior final : public engine::Component {
 public:
  static constexpr float DURATION = 0.3f;  // seconds of each slide and fade
  static constexpr float FADE_ALPHA = 0.3f;
  static constexpr glm::vec2 HIDDEN_POSITION{0.0f, -2000.0f};

  engine::Weak<engine::Canvas> canvas;
  engine::Weak<engine::Image> fadeImage;
  engine::Weak<engine::RectTransform> panel;
  engine::Weak<engine::Button> adButton;
  // Carries the UICurrencyButton that checks and takes the coins.
  engine::Weak<UICurrencyButton> coinsButton;
  engine::Weak<engine::Button> exitButton;
  engine::Weak<engine::Label> coinsText;
  // The line under the title: why the offer is made.
  engine::Weak<engine::Label> noteText;
  static constexpr const char* DEFAULT_NOTE = "Start this board over with a fresh clock";

  void Show() { Show(DEFAULT_NOTE); }
  void Show(const std::string& note);
  void Hide();
  // Gone at once, without its slide: the level it was offered in is over.
  void Close();
  void OnAdsButtonClicked();
  // The buy button has taken the coins: the stage starts over.
  void OnCoinsButtonClicked();

  bool IsOpened() const;
  // The countdown the offer holds (the level controller's), or nullptr.
  void SetTimer(GameplayTimer* timer) { gameplayTimer = timer; }

 protected:
  void Awake() override;

 private:
  void HoldTimer(bool held) const;
  // Switched off and the countdown let go, after the slide or without it.
  void Closed();

  GameplayTimer* gameplayTimer = nullptr;
  TweenCaseRef fadeCase;
  TweenCaseRef slideCase;
};

}  // namespace Brakmor
