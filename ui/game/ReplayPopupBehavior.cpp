/*
 * Runs the replay offer as an open and close cycle around its canvas, whose enabled flag is what
 * counts as being open. Show enables the canvas, starts the fade and the slide and holds the
 * countdown. Hide plays both backwards and leaves the canvas on until the slide completes, whereas
 * Close puts everything in its end state directly. Both ways of paying end in Hide followed by
 * GameController::ReplayStage.
 */
#include "ui/game/ReplayPopupBehavior.h"

#include <string>

#include "ads/AdsManager.h"
#include "core/audio/AudioController.h"
#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/GraphicTweenCases.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "game/GameController.h"
#include "game/GameplayTimer.h"

namespace Brakmor {

void ReplayPopupBehavior::Awake() {
  if (engine::Button* b = adButton.Get()) b->onClick.Add([this] { OnAdsButtonClicked(); });
  if (UICurrencyButton* b = coinsButton.Get()) b->Purchased.Add([this] { OnCoinsButtonClicked(); });
  if (engine::Button* b = exitButton.Get()) b->onClick.Add([this] { Hide(); });
}

bool ReplayPopupBehavior::IsOpened() const {
  const engine::Canvas* c = canvas.Get();
  return c != nullptr && c->Enabled();
}

void ReplayPopupBehavior::Show(const std::string& note) {
  if (engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
  if (engine::Label* text = noteText.Get()) text->SetText(note);
  if (engine::Image* fade = fadeImage.Get()) {
    TweenExtensions::KillActive(fadeCase);
    fade->color = fade->color.WithAlpha(0.0f);
    fadeCase = DOFade(*fade, FADE_ALPHA, DURATION);
  }
  if (engine::RectTransform* p = panel.Get()) {
    // A closing slide may still be under way; left running, it would reach its completion and
    // switch off the popup just opened.
    TweenExtensions::KillActive(slideCase);
    p->SetAnchoredPosition(HIDDEN_POSITION);
    slideCase = DOAnchoredPosition(*p, glm::vec2(0.0f), DURATION)->SetEasing(Ease::Type::SineOut);
  }
  // The price is read at each opening and handed to both the label and the button, so that they
  // work from the same number.
  const int cost = GameController::Data().ReplayStageCost();
  if (engine::Label* text = coinsText.Get()) text->SetText(std::to_string(cost));
  if (UICurrencyButton* coins = coinsButton.Get()) coins->Init(cost);
  HoldTimer(true);
}

void ReplayPopupBehavior::Hide() {
  if (engine::Image* fade = fadeImage.Get()) {
    TweenExtensions::KillActive(fadeCase);
    fadeCase = DOFade(*fade, 0.0f, DURATION);
  }
  engine::RectTransform* p = panel.Get();
  if (p == nullptr) return;
  TweenExtensions::KillActive(slideCase);
  // The slide can outlast this component, so its completion holds a weak reference and does
  // nothing once the popup is gone.
  engine::Weak<ReplayPopupBehavior> self(this);
  slideCase = DOAnchoredPosition(*p, HIDDEN_POSITION, DURATION)->SetEasing(Ease::Type::SineIn)->OnComplete([self] {
    if (ReplayPopupBehavior* popup = self.Get()) popup->Closed();
  });
}

void ReplayPopupBehavior::Close() {
  if (!IsOpened()) return;
  TweenExtensions::KillActive(fadeCase);
  // Left running, a slide begun by Hide would call Closed a second time after the call below.
  TweenExtensions::KillActive(slideCase);
  if (engine::Image* fade = fadeImage.Get()) fade->color = fade->color.WithAlpha(0.0f);
  if (engine::RectTransform* p = panel.Get()) p->SetAnchoredPosition(HIDDEN_POSITION);
  Closed();
}

void ReplayPopupBehavior::Closed() {
  if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
  HoldTimer(false);
}

void ReplayPopupBehavior::OnAdsButtonClicked() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  engine::Weak<ReplayPopupBehavior> self(this);
  AdsManager::ShowRewardBasedVideo(
      [self](bool watched) {
        // A video closed early or not shown pays nothing: the offer stays open.
        ReplayPopupBehavior* popup = self.Get();
        if (!watched || popup == nullptr) return;
        popup->Hide();
        GameController::ReplayStage();
      },
      true);
}

void ReplayPopupBehavior::OnCoinsButtonClicked() {
  // Hide only starts the slide, so the stage restarts behind the popup while the countdown is
  // still held.
  Hide();
  GameController::ReplayStage();
}

void ReplayPopupBehavior::HoldTimer(bool held) const {
  // The hold is set under its own reason, and skipped when no timer was given or the game data
  // turns the countdown off.
  if (gameplayTimer != nullptr && GameController::Data().GameplayTimerEnabled()) {
    gameplayTimer->SetHeld(TimerHold::ReplayOffer, held);
  }
}

}  // namespace Brakmor
