#pragma once
// The main menu, over the level map: a pulsing play button labelled with
// the level it starts ("LEVEL 12"), the coin counter, the lives counter and
// side buttons that slide in from the right (settings, and below it the
// skins button, which swaps the menu for the skin store until the store
// closes). Play, or a tap on a reached level of the map, costs a
// life: with one left it covers the screen with the overlay's loading
// animation, closes the menu and starts that level, and takes the life 2 s
// after the tap. With none left it opens the add-lives panel, and starts
// the level once that panel reports a life won.
#include <optional>
#include <vector>

#include "economy/lives/ILivesPanel.h"
#include "economy/lives/LivesIndicator.h"
#include "economy/ui/CurrencyUIPanelSimple.h"
#include "engine/events/Event.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/PulseLoop.h"
#include "ui/UIPage.h"
#include "ui/UIScaleAnimation.h"
#include "ui/menu/UIMainMenuButton.h"

namespace Brakmor {

class UIMainMenu final : public UIPage {
 public:
  static constexpr const char* PLAY_BUTTON_LABEL = "LEVEL {0}";
  static constexpr float OVERLAY_DURATION = 0.3f;  // seconds
  static constexpr float CLOSE_DURATION = 0.3f;    // seconds
  static constexpr float LIFE_COST_DELAY = 2.0f;   // seconds after the tap
  // Off-screen x of the side buttons, from their right-edge anchor.
  static constexpr float STORE_AD_RIGHT_OFFSET_X = 300.0f;
  static constexpr float SIDE_BUTTONS_SHOW_DELAY = 0.12f;  // seconds
  static constexpr float SIDE_BUTTONS_HIDE_DELAY = 0.1f;   // seconds
  static constexpr float PANEL_SCALE = 1.1f;
  static constexpr float PANEL_SCALE_TIME = 0.5f;  // seconds

  engine::Weak<engine::Button> playButton;
  // The pulsing play prompt (the play button's rectangle).
  engine::Weak<engine::RectTransform> tapToPlayRect;
  engine::Weak<engine::Label> playButtonText;
  engine::Weak<engine::RectTransform> safeAreaRectTransform;
  engine::Weak<CurrencyUIPanelSimple> coinsPanel;
  engine::Weak<LivesIndicator> livesIndicator;
  engine::Weak<engine::Button> skinsStoreButton;
  // The popup offered when a level is started without a life; with none a
  // level cannot start until a life comes back.
  ILivesPanel* addLivesPanel = nullptr;
  // Slide in from the right, top to bottom.
  std::vector<UIMainMenuButton> sideButtons;

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  void PlayButton();
  // The map stops scrolling while the store is open.
  void SkinsStoreButton();
  // A reached level tapped on the map.
  void OnLevelOnMapSelected(int levelId);
  // `levelId`: the displayed level to start, 0-based.
  void OnPlayTriggered(int levelId);

  // The highest level the player has reached (0-based), from the saved
  // level record; 0 before the save is loaded.
  static int MaxReachedLevelIndex();

  bool IsPromptPulsing() const { return tapToPlayPingPong.IsRunning(); }

 protected:
  void OnDestroy() override;

 private:
  // Pops the prompt in, then pulses it; shrinks it away.
  void ShowTapToPlay();
  void HideTapToPlay();
  void StartLevel(int levelId);

  PulseLoop tapToPlayPingPong;
  engine::EventToken storeClosedToken = 0;
  TweenCaseRef tapToPlayCase;
  TweenCaseRef showHideStoreAdButtonDelayTweenCase;
  std::optional<UIScaleAnimation> coinsLabelScalable;
  std::optional<UIScaleAnimation> livesIndicatorScalable;
  engine::EventToken levelClickedToken = 0;
  bool listensToMap = false;
  // A level is being started: further taps wait for the next showing.
  bool isStartingLevel = false;
};

}  // namespace Brakmor
