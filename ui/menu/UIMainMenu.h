#pragma once
// The main menu: the game's title and a pulsing play button labelled with
// the level it starts ("LEVEL 12"), the coin counter and the lives counter.
// Play costs a life: with one left it covers the screen with the overlay's
// loading animation, closes the menu and starts that level, and takes the
// life 2 s after the tap. The skins button swaps the menu for the skin
// store until the store closes. The level map and the add-lives panel join
// when those exist.
#include "economy/lives/LivesIndicator.h"
#include "economy/ui/CurrencyUIPanelSimple.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/PulseLoop.h"
#include "ui/UIPage.h"

namespace Brakmor {

class UIMainMenu final : public UIPage {
 public:
  static constexpr const char* PLAY_BUTTON_LABEL = "LEVEL {0}";
  static constexpr float OVERLAY_DURATION = 0.3f;  // seconds
  static constexpr float CLOSE_DURATION = 0.3f;    // seconds
  static constexpr float LIFE_COST_DELAY = 2.0f;   // seconds after the tap

  engine::Weak<engine::Button> playButton;
  // The pulsing play prompt (the play button's rectangle).
  engine::Weak<engine::RectTransform> tapToPlayRect;
  engine::Weak<engine::Label> playButtonText;
  engine::Weak<engine::RectTransform> safeAreaRectTransform;
  engine::Weak<CurrencyUIPanelSimple> coinsPanel;
  engine::Weak<LivesIndicator> livesIndicator;
  engine::Weak<engine::Button> skinsStoreButton;

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  void PlayButton();
  // Swaps the menu for the skin store, and back once the store closes.
  void SkinsStoreButton();
  // `levelId`: the displayed level to start, 0-based.
  void OnPlayTriggered(int levelId);

  // The highest level the player has reached (0-based), from the saved
  // level record; 0 before the save is loaded.
  static int MaxReachedLevelIndex();

  bool IsPromptPulsing() const { return tapToPlayPingPong.IsRunning(); }

 private:
  // Pops the prompt in, then pulses it; shrinks it away.
  void ShowTapToPlay();
  void HideTapToPlay();

  PulseLoop tapToPlayPingPong;
  engine::EventToken storeClosedToken = 0;
  TweenCaseRef tapToPlayCase;
};

}  // namespace Brakmor
