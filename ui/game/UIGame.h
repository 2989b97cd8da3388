#pragma once
// The page shown while a level is played: the coin counter, the level
// label, the stage markers, the countdown, the exit, hint and replay
// buttons (the hint from the level where the first booster unlocks), the
// booster bar, the replay-stage offer, the stage-complete overlay and the
// no-more-moves hint. The level controller drives the label, the markers,
// the overlay and the hint; the game flow shows and hides the page around
// each level. The page draws over the board, which shows through everywhere
// but its controls.
#include <string>

#include "core/common/SimpleCallback.h"
#include "core/tween/TweenCase.h"
#include "economy/ui/CurrencyUIPanelSimple.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/GameplayTimer.h"
#include "game/powerups/PUUIController.h"
#include "ui/UIFadeAnimation.h"
#include "ui/UIPage.h"
#include "ui/game/MessageBox.h"
#include "ui/game/ReplayPopupBehavior.h"
#include "ui/game/StageCompletePopup.h"
#include "ui/game/StagePanel.h"
#include "ui/game/TimerVisualiser.h"
#include "ui/game/UILevelNumberText.h"

namespace Brakmor {

class UIGame final : public UIPage {
 public:
  static constexpr float BUTTON_FADE_DURATION = 0.4f;       // seconds, real time
  static constexpr float NO_MORE_MOVES_FADE_DURATION = 0.3f;  // seconds, game time

  engine::Weak<engine::RectTransform> safeAreaRectTransform;
  engine::Weak<CurrencyUIPanelSimple> coinsPanel;
  engine::Weak<UILevelNumberText> levelNumberText;
  StagePanel stagePanel;
  engine::Weak<TimerVisualiser> gameplayTimer;
  // Visible while its object is active, faded by its alpha.
  engine::Weak<engine::CanvasGroup> noMoreMovesIndicator;
  engine::Weak<engine::Button> exitButton;
  engine::Weak<engine::Button> replayButton;
  engine::Weak<engine::Button> hintButton;
  engine::Weak<PUUIController> powerUpsUIController;
  engine::Weak<ReplayPopupBehavior> replayPopupBehavior;
  engine::Weak<StageCompletePopup> stageCompletePopup;
  // The tutorials' instructions.
  ::Brakmor::MessageBox messageBox;

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  // `levelNumber` is 1-based: "LEVEL 3" for the third level.
  void UpdateLevelNumber(int levelNumber);
  void SpawnLevelStages(int stages);
  // 0-based; an index outside the markers is ignored.
  void SetActiveStage(int stageIndex);
  void GideLevelStages();
  void ShowStageComplete(SimpleCallback onMaxFade);
  void ShowNoMoreMovesIndicator();
  void HideNoMoreMovesIndicator(bool instantly);
  // The exit button: opens the pause page.
  void ShowExitPopUp();
  void ShowReplayPopup();
  // The replay-stage offer with `note` under its title (a hint found no way out).
  void OfferReplay(const std::string& note);
  // The level is over: its pause page and replay-stage offer close at once
  // and let go of the countdown, so neither carries into the next level.
  void CloseLevelPopups();
  // The page stripped down for the first level's tutorial: no exit, level
  // label, replay or booster buttons, and no countdown.
  void ActivateTutorial();
  // The whole page again, when the tutorial stands down before it is done.
  void DeactivateTutorial();

  TimerVisualiser* GameplayTimer() const { return gameplayTimer.Get(); }
  PUUIController* PowerUpsUIController() const { return powerUpsUIController.Get(); }
  ::Brakmor::MessageBox& MessageBox() { return messageBox; }

  // The stage countdown shown when the gameplay timer is on (the level
  // controller's timer; it must outlive the page's use of it).
  void SetLevelTimer(::Brakmor::GameplayTimer* timer);
  ::Brakmor::GameplayTimer* LevelTimer() const { return levelTimer; }

 protected:
  void OnDestroy() override;

 private:
  UIFadeAnimation exitButtonFadeAnimation{static_cast<engine::CanvasGroup*>(nullptr)};
  UIFadeAnimation replayButtonFadeAnimation{static_cast<engine::CanvasGroup*>(nullptr)};
  UIFadeAnimation hintButtonFadeAnimation{static_cast<engine::CanvasGroup*>(nullptr)};
  // Whether the level being played offers hints, and whether the page is
  // stripped down for the first level's tutorial.
  bool hintOffered = false;
  bool strippedForTutorial = false;
  void ShowHintButton();
  TweenCaseRef noMoreMovesCase;
  ::Brakmor::GameplayTimer* levelTimer = nullptr;
};

}  // namespace Brakmor
