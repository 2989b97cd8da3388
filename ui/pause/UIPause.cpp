/*
 * Runs the pause page: the card slides while the background fades, and the end of the fade reports
 * the page as opened or closed. Showing it holds the level's timer, and OnClosed, reached through
 * the PageClosed event, lets it go. Quitting takes two steps: the quit button opens the popup, and
 * only the popup's confirm event charges for the quit and leaves for the menu behind the overlay.
 */
#include "ui/pause/UIPause.h"

#include <typeindex>

#include "core/audio/AudioController.h"
#include "core/tween/Ease.h"
#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/GraphicTweenCases.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "economy/lives/LevelLifeCost.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "ui/Overlay.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"

namespace Brakmor {

void UIPause::Init() {
  if (engine::Button* resume = continueButton.Get()) resume->onClick.Add([this] { OnContinueButtonClicked(); });
  if (engine::Button* close = closeButton.Get()) close->onClick.Add([this] { OnContinueButtonClicked(); });
  if (engine::Button* quit = quitButton.Get()) quit->onClick.Add([this] { OnQuitButtonClicked(); });
  ListenToQuitPopUp();
  // However the page goes (continue, quit, the end of the level), the board
  // takes taps again and the countdown is let go; by then the hide
  // animation is over, so the tap that closed the page moves no screw.
  engine::Weak<UIPause> self(this);
  // The event covers all pages, so the listener compares addresses and acts only for this one. The
  // weak handle gives null once the page is destroyed, which matches no page.
  UIController::PageClosed().Add([self](UIPage& page, std::type_index) {
    if (UIPause* pause = self.Get(); pause == &page) pause->OnClosed();
  });
}

// The hold is released without asking whether it was set, as the timer setting is only checked on
// opening. There may be no timer at all, hence the null test.
void UIPause::OnClosed() {
  if (GameplayTimer* timer = LevelController::GameplayTimer()) timer->SetHeld(TimerHold::Pause, false);
  UIController::OnPopupWindowClosed(*this);
}

void UIPause::OnEnable() { ListenToQuitPopUp(); }

// A token of 0 means not subscribed. That lets Init and OnEnable both call this in either order
// without one answer being handled twice.
void UIPause::ListenToQuitPopUp() {
  UILevelQuitPopUp* popup = levelQuitPopUp.Get();
  if (popup == nullptr) return;
  if (confirmToken == 0) confirmToken = popup->OnConfirmExitEvent.Add([this] { ExitPopUpConfirmExitButton(); });
  if (cancelToken == 0) cancelToken = popup->OnCancelExitEvent.Add([this] { ExitPopCloseButton(); });
}

void UIPause::OnDisable() {
  if (UILevelQuitPopUp* popup = levelQuitPopUp.Get()) {
    popup->OnConfirmExitEvent.Remove(confirmToken);
    popup->OnCancelExitEvent.Remove(cancelToken);
  }
  // Back to 0 so that the next OnEnable subscribes again; with the old values kept,
  // ListenToQuitPopUp would skip both events and the popup's answers would go unheard.
  confirmToken = 0;
  cancelToken = 0;
}

// Clears what an earlier visit may have left: the `quitting` flag, an open question, the card's
// position and the background's alpha. The card then travels from y -2000 to 0 in 0.3 s.
void UIPause::PlayShowAnimation() {
  quitting = false;
  if (UILevelQuitPopUp* popup = levelQuitPopUp.Get()) popup->Hide();
  if (engine::RectTransform* card = panel.Get()) {
    TweenExtensions::KillActive(panelCase);
    card->SetAnchoredPosition(HIDDEN_POSITION);
    panelCase = DOAnchoredPosition(*card, glm::vec2(0.0f), ANIMATION_DURATION, 0.0f, true)
                    ->SetEasing(Ease::Type::SineOut);
  }
  if (engine::Image* background = backgroundImage.Get()) background->color.a = 0.0f;
  engine::Weak<UIPause> self(this);
  PlayBackgroundFade(BACKGROUND_ALPHA, [self] {
    if (UIPause* page = self.Get()) UIController::OnPageOpened(*page);
  });
  if (GameController::Data().GameplayTimerEnabled()) {
    if (GameplayTimer* timer = LevelController::GameplayTimer()) timer->SetHeld(TimerHold::Pause, true);
  }
  UIController::OnPopupWindowOpened(*this);
}

void UIPause::PlayHideAnimation() {
  if (engine::RectTransform* card = panel.Get()) {
    TweenExtensions::KillActive(panelCase);
    // Starts from where the card is now, so a page closed while still sliding in turns back
    // without a jump.
    panelCase = DOAnchoredPosition(*card, HIDDEN_POSITION, ANIMATION_DURATION, 0.0f, true)
                    ->SetEasing(Ease::Type::SineIn);
  }
  engine::Weak<UIPause> self(this);
  // A page switched off meanwhile (its level ended) has closed already.
  PlayBackgroundFade(0.0f, [self] {
    if (UIPause* page = self.Get(); page != nullptr && page->IsPageDisplayed()) UIController::OnPageClosed(*page);
  });
}

// Without a background image there is no fade to wait for, so the callback runs at once; otherwise
// the page would never be reported as opened or closed.
void UIPause::PlayBackgroundFade(float alpha, SimpleCallback onCompleted) {
  TweenExtensions::KillActive(backgroundCase);
  engine::Image* background = backgroundImage.Get();
  if (background == nullptr) {
    onCompleted.Invoke();
    return;
  }
  backgroundCase = DOFade(*background, alpha, ANIMATION_DURATION, 0.0f, true)->OnComplete(
      [callback = std::move(onCompleted)]() mutable { callback.Invoke(); });
}

void UIPause::OnContinueButtonClicked() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  UIController::HidePage<UIPause>();
}

// Nothing is charged or left yet; the popup's answer decides.
void UIPause::OnQuitButtonClicked() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  if (UILevelQuitPopUp* popup = levelQuitPopUp.Get()) popup->Show();
}

void UIPause::ExitPopUpConfirmExitButton() {
  // The popup's confirm button has sounded already: one tap, one click.
  if (quitting) return;
  // Stays set until the page is next shown, so a second confirm while the overlay is closing in
  // neither charges again nor leaves twice.
  quitting = true;
  LevelLifeCost::ChargeQuit();
  engine::Weak<UIPause> self(this);
  Overlay::Show(OVERLAY_DURATION, [self] {
    if (UIPause* page = self.Get()) {
      if (UILevelQuitPopUp* popup = page->levelQuitPopUp.Get()) popup->Hide();
    }
    // Both pages are disabled rather than hidden with their animations, since the overlay is in
    // front. It is lifted last, after ReturnToMenu.
    UIController::DisablePage<UIPause>();
    UIController::DisablePage<UIGame>();
    GameController::ReturnToMenu();
    Overlay::Hide(OVERLAY_DURATION, {});
  });
}

// The popup also hides itself after sending the cancel event; the pause page stays open and the
// timer stays held.
void UIPause::ExitPopCloseButton() {
  if (UILevelQuitPopUp* popup = levelQuitPopUp.Get()) popup->Hide();
}

}  // namespace Brakmor
