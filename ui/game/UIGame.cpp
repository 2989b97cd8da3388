/*
 * Wires the page's controls and moves the page between its shown, hidden and tutorial states. Init
 * comes first, as it builds the fade animations and prepares the stage markers and message box
 * that the other methods use. PlayShowAnimation and PlayHideAnimation report to UIController when
 * the page is open or closed, and calls made during a level are passed on to the marker row, the
 * overlay and the popups. The hint button follows two shared flags, hintOffered and
 * strippedForTutorial, which ShowHintButton combines.
 */
#include "ui/game/UIGame.h"

#include "core/audio/AudioController.h"
#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/UITweenCases.h"
#include "engine/objects/GameObject.h"
#include "game/GameController.h"
#include "game/hint/HintController.h"
#include "game/powerups/PUUIPurchasePanel.h"
#include "ui/NotchSaveArea.h"
#include "ui/UIController.h"
#include "ui/pause/UIPause.h"

namespace Brakmor {
namespace {

// Accepts null, so callers can pass the result of Get() straight in.
void SetObjectActive(engine::Component* component, bool active) {
  if (component != nullptr) component->GetGameObject().SetActive(active);
}

}  // namespace

void UIGame::Init() {
  if (CurrencyUIPanelSimple* coins = coinsPanel.Get()) coins->Init();
  if (engine::Button* exit = exitButton.Get()) {
    exit->onClick.Add([this] { ShowExitPopUp(); });
    exitButtonFadeAnimation = UIFadeAnimation(*exit);
  }
  if (engine::Button* replay = replayButton.Get()) {
    replay->onClick.Add([this] { ShowReplayPopup(); });
    replayButtonFadeAnimation = UIFadeAnimation(*replay);
  }
  // Only the fade is set up for the hint button; its click is not handled by this page.
  if (engine::Button* hint = hintButton.Get()) hintButtonFadeAnimation = UIFadeAnimation(*hint);
  // The buttons begin hidden, so that the first PlayShowAnimation has something to fade in.
  exitButtonFadeAnimation.Hide(BUTTON_FADE_DURATION, 0.0f, true);
  replayButtonFadeAnimation.Hide(BUTTON_FADE_DURATION, 0.0f, true);
  hintButtonFadeAnimation.Hide(BUTTON_FADE_DURATION, 0.0f, true);
  if (engine::RectTransform* safe = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safe);
  // The shared label sits outside every page, in a safe panel of its own.
  if (UILevelNumberText* label = levelNumberText.Get()) {
    if (engine::RectTransform* panel = engine::RectTransform::Of(label->GetGameObject()).ParentRect()) {
      NotchSaveArea::RegisterRectTransform(*panel);
    }
  }
  stagePanel.Init();
  messageBox.Init();
}

void UIGame::PlayShowAnimation() {
  SetObjectActive(exitButton.Get(), true);
  SetObjectActive(levelNumberText.Get(), true);
  if (CurrencyUIPanelSimple* coins = coinsPanel.Get()) coins->Activate();
  exitButtonFadeAnimation.Show(BUTTON_FADE_DURATION);
  SetObjectActive(replayButton.Get(), true);
  replayButtonFadeAnimation.Show(BUTTON_FADE_DURATION);
  strippedForTutorial = false;  // the first level's tutorial strips the page after it shows
  // Has to follow the reset above: ShowHintButton reads the flag and would keep the button off if
  // an earlier tutorial had left it set.
  ShowHintButton();
  messageBox.Disable();
  UILevelNumberText::Show(false);
  if (GameController::Data().GameplayTimerEnabled() && levelTimer != nullptr) {
    if (TimerVisualiser* timer = gameplayTimer.Get()) timer->Show(*levelTimer);
  }
  UIController::OnPageOpened(*this);
}

void UIGame::PlayHideAnimation() {
  if (CurrencyUIPanelSimple* coins = coinsPanel.Get()) coins->Disable();
  exitButtonFadeAnimation.Hide(BUTTON_FADE_DURATION);
  hintButtonFadeAnimation.Hide(BUTTON_FADE_DURATION);
  engine::Weak<UIGame> self(this);
  // The replay button's fade lasts as long as the other two, so its end stands for the end of the
  // whole closing. The weak reference covers a page destroyed before then.
  replayButtonFadeAnimation.Hide(BUTTON_FADE_DURATION, 0.0f, false, [self] {
    if (UIGame* page = self.Get()) UIController::OnPageClosed(*page);
  });
  messageBox.Disable();
  UILevelNumberText::Hide(false);
  if (GameController::Data().GameplayTimerEnabled()) {
    if (TimerVisualiser* timer = gameplayTimer.Get()) timer->Hide();
  }
  engine::CanvasGroup* indicator = noMoreMovesIndicator.Get();
  if (indicator != nullptr && indicator->GetGameObject().ActiveSelf()) HideNoMoreMovesIndicator(true);
}

void UIGame::UpdateLevelNumber(int levelNumber) {
  UILevelNumberText::UpdateLevelNumber(levelNumber);
  // The hint check takes a 0-based level index: level number 3 asks about index 2.
  hintOffered = HintController::AvailableAt(levelNumber - 1);
  // While the page is not displayed only the flag is kept, and the next PlayShowAnimation applies
  // it.
  if (UIController::IsDisplayed<UIGame>()) ShowHintButton();
}

void UIGame::ShowHintButton() {
  const bool shown = hintOffered && !strippedForTutorial;
  engine::Button* hint = hintButton.Get();
  // A call that changes nothing stops here, so the fade-in starts only when the button goes from
  // inactive to active. Going the other way, it is switched off without a fade.
  if (hint == nullptr || hint->GetGameObject().ActiveSelf() == shown) return;
  SetObjectActive(hint, shown);
  if (shown) hintButtonFadeAnimation.Show(BUTTON_FADE_DURATION);
}

void UIGame::SpawnLevelStages(int stages) { stagePanel.Spawn(stages); }

void UIGame::SetActiveStage(int stageIndex) { stagePanel.Activate(stageIndex); }

void UIGame::GideLevelStages() { stagePanel.Clear(); }

void UIGame::ShowStageComplete(SimpleCallback onMaxFade) {
  if (StageCompletePopup* popup = stageCompletePopup.Get()) {
    popup->Show(std::move(onMaxFade));
  } else {
    onMaxFade.Invoke();  // no overlay: the stage still has to be swapped
  }
}

void UIGame::ShowNoMoreMovesIndicator() {
  engine::CanvasGroup* indicator = noMoreMovesIndicator.Get();
  if (indicator == nullptr) return;
  engine::GameObject& object = indicator->GetGameObject();
  // An indicator that is fading out, say active at alpha 0.4, passes this test and is faded back
  // to 1. It makes no second sound, since that is played only when the object was inactive.
  if (object.ActiveSelf() && indicator->alpha == 1.0f) return;
  TweenExtensions::KillActive(noMoreMovesCase);
  if (!object.ActiveSelf()) AudioController::PlaySound(AudioController::AudioClips().noMoreMoves);
  object.SetActive(true);
  noMoreMovesCase = DOFade(*indicator, 1.0f, NO_MORE_MOVES_FADE_DURATION);
}

void UIGame::HideNoMoreMovesIndicator(bool instantly) {
  engine::CanvasGroup* indicator = noMoreMovesIndicator.Get();
  if (indicator == nullptr || !indicator->GetGameObject().ActiveSelf()) return;
  TweenExtensions::KillActive(noMoreMovesCase);
  if (instantly) {
    indicator->GetGameObject().SetActive(false);
    // No fade takes the alpha down on this path, so it is set here and the next showing starts
    // from nothing.
    indicator->alpha = 0.0f;
    return;
  }
  engine::Weak<engine::CanvasGroup> group(indicator);
  // The object stays active until the fade ends. ShowNoMoreMovesIndicator therefore ends this
  // tween first, or its completion would switch off an indicator that had just been asked for
  // again.
  noMoreMovesCase = DOFade(*indicator, 0.0f, NO_MORE_MOVES_FADE_DURATION)->OnComplete([group] {
    if (engine::CanvasGroup* g = group.Get()) g->GetGameObject().SetActive(false);
  });
}

void UIGame::ShowExitPopUp() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  UIController::ShowPage<UIPause>();
}

void UIGame::ShowReplayPopup() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  if (ReplayPopupBehavior* popup = replayPopupBehavior.Get()) popup->Show();
}

void UIGame::OfferReplay(const std::string& note) {
  if (ReplayPopupBehavior* popup = replayPopupBehavior.Get()) popup->Show(note);
}

void UIGame::CloseLevelPopups() {
  UIController::DisablePage<UIPause>();
  if (ReplayPopupBehavior* popup = replayPopupBehavior.Get()) popup->Close();
  // A purchase offered as the countdown ran out is not carried into the next level.
  if (PUUIController* bar = powerUpsUIController.Get()) {
    if (PUUIPurchasePanel* purchase = bar->PowerUpPurchasePanel(); purchase != nullptr && purchase->IsOpened()) {
      purchase->ClosePurchasePUPanel();
    }
  }
}

void UIGame::ActivateTutorial() {
  SetObjectActive(exitButton.Get(), false);
  SetObjectActive(levelNumberText.Get(), false);
  SetObjectActive(replayButton.Get(), false);
  // The flag is needed besides switching the button off: an UpdateLevelNumber during the tutorial
  // calls ShowHintButton, which would otherwise bring the hint back.
  strippedForTutorial = true;
  SetObjectActive(hintButton.Get(), false);
  if (PUUIController* bar = powerUpsUIController.Get()) bar->HidePanels();
  if (GameController::Data().GameplayTimerEnabled()) {
    if (TimerVisualiser* timer = gameplayTimer.Get()) timer->Hide();
  }
}

void UIGame::DeactivateTutorial() {
  SetObjectActive(exitButton.Get(), true);
  SetObjectActive(levelNumberText.Get(), true);
  SetObjectActive(replayButton.Get(), true);
  // Cleared before ShowHintButton reads it. Unlike the buttons above, the hint returns only if the
  // level offers it.
  strippedForTutorial = false;
  ShowHintButton();
  if (PUUIController* bar = powerUpsUIController.Get()) bar->ShowPanels();
  if (GameController::Data().GameplayTimerEnabled() && levelTimer != nullptr) {
    if (TimerVisualiser* timer = gameplayTimer.Get()) timer->Show(*levelTimer);
  }
}

void UIGame::SetLevelTimer(::Brakmor::GameplayTimer* timer) {
  levelTimer = timer;
  // The popup gets the same timer as the display, so that its hold stops the countdown the player
  // sees. Null is accepted: the popup then holds nothing.
  if (ReplayPopupBehavior* popup = replayPopupBehavior.Get()) popup->SetTimer(timer);
}

// StagePanel is a plain member without component callbacks of its own, so the page has to end its
// pools.
void UIGame::OnDestroy() { stagePanel.Unload(); }

}  // namespace Brakmor
