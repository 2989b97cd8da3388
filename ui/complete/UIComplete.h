#pragma once
// The page shown when a level is completed: the title pops in over the
// dimmed board with the coin counter and any booster reward, the coin
// reward counts up ("+50"), pulses and flies into the counter as a cloud of
// coins; then the next and home buttons. A rewarded video triples the
// reward on top ("+150", 200 coins in all for a 50-coin level). Next loads
// the following level behind the overlay (with random levels off, after
// the last authored level it goes home instead); home goes back to the
// menu the same way and gives back a life.
//
// The level controller banks the reward the moment the level is won, so a
// game closed during the count-up loses nothing; the counter holds the
// balance before it until the coins land. The tripled part is banked the
// moment the video is watched, the same way.
#include <cstdint>

#include "core/tween/TweenCase.h"
#include "economy/ui/CurrencyUIPanelSimple.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/powerups/PURewardPanel.h"
#include "ui/UIFadeAnimation.h"
#include "ui/UIPage.h"
#include "ui/UIScaleAnimation.h"

namespace Brakmor {

class UIComplete final : public UIPage {
 public:
  static constexpr float FADE_DURATION = 0.3f;        // seconds
  static constexpr float OVERLAY_DURATION = 0.3f;     // seconds
  static constexpr float BUTTONS_DELAY = 1.0f;        // seconds after the coins land
  static constexpr float COUNT_UP_DURATION = 0.3f;    // seconds
  static constexpr float MULTIPLY_FADE_DURATION = 0.4f;
  static constexpr float REWARD_TILES_DELAY = 0.5f;   // seconds
  static constexpr int REWARD_MULTIPLIER = 3;
  static constexpr int CLOUD_COINS = 10;
  static constexpr const char* REWARD_LABEL = "+{0}";
  static constexpr const char* HEADING_LABEL = "LEVEL {0} COMPLETE";
  static constexpr float HEADING_SIZE = 80.0f;

  engine::Weak<engine::RectTransform> safeAreaTransform;
  UIFadeAnimation backgroundFade{static_cast<engine::CanvasGroup*>(nullptr)};
  UIScaleAnimation levelCompleteLabel{static_cast<engine::GameObject*>(nullptr)};
  UIScaleAnimation rewardLabel{static_cast<engine::GameObject*>(nullptr)};
  engine::Weak<engine::Label> headingText;
  engine::Weak<engine::Label> rewardAmountText;
  // The coin beside the reward: the coins' own picture, as on the counter.
  engine::Weak<engine::Image> rewardCoinIcon;
  PURewardPanel powerUpsRewardPanel;
  UIScaleAnimation coinsPanelScalable{static_cast<engine::GameObject*>(nullptr)};
  engine::Weak<CurrencyUIPanelSimple> coinsPanelUI;
  engine::Weak<engine::Button> multiplyRewardButton;
  engine::Weak<engine::Button> homeButton;
  engine::Weak<engine::Button> nextLevelButton;
  UIFadeAnimation multiplyRewardButtonFade{static_cast<engine::CanvasGroup*>(nullptr)};
  UIScaleAnimation homeButtonScaleAnimation{static_cast<engine::GameObject*>(nullptr)};
  UIScaleAnimation nextLevelButtonScaleAnimation{static_cast<engine::GameObject*>(nullptr)};

  UIComplete();

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  // Pops the reward line in and counts "+0" up to "+amount" over `duration`
  // seconds (at once when `immediately`), then runs `onComplted`.
  void ShowRewardLabel(float rewardAmounts, bool immediately, float duration, SimpleCallback onComplted);
  void MultiplyRewardButton();
  void NextLevelButton();
  void HomeButton();

  int CurrentReward() const { return currentReward; }
  // Coins banked but not yet landed in the counter.
  int CoinsInFlight() const { return coinsInFlight; }

 protected:
  void OnDestroy() override;

 private:
  // The reward line pulses, the multiply offer fades in, the coins fly.
  void OnRewardCounted();
  // Flies the coins of `amount` into the counter; `onLanded` runs when they land.
  void SendCoins(int amount, SimpleCallback onLanded);
  // The counter shows the balance again (the coins in flight have landed).
  void LandCoins();
  void ShowLeaveButtons();
  // The home and next buttons take no tap from a leaving tap until the
  // page shows again, so one tap starts one level change.
  void SetButtonsInteractable(bool interactable);
  void SetMultiplyInteractable(bool interactable);
  // Random levels are off and the player has completed the last authored level.
  static bool AuthoredLevelsUsedUp();

  std::int32_t coinsHash;
  int currentReward = 0;
  int coinsInFlight = 0;
  // Counts a new flight, so a flight of an earlier showing lands on nothing.
  int showing = 0;
  // A multiply video was asked for and its coins have not landed yet.
  bool multiplying = false;
  TweenCaseRef countCase;
  TweenCaseRef pulseCase;
};

}  // namespace Brakmor
