#include "ui/gameover/UIGameOver.h"

#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "engine/log/Format.h"
#include "game/GameController.h"
#include "ui/NotchSaveArea.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"

namespace Brakmor {
namespace {

constexpr float kTitleMultiplier = 1.1f;
constexpr float kButtonMultiplier = 1.05f;
constexpr float kPopDuration = 0.5f;
constexpr float kReviveDelay = 0.25f;
constexpr float kOtherButtonsDelay = 0.75f;
constexpr float kPulseMax = 1.05f;
constexpr float kPulseTime = 0.9f;

}  // namespace

void UIGameOver::Init() {
  if (engine::Button* menu = menuButton.Get()) menu->onClick.Add([this] { MenuButton(); });
  if (engine::Button* replay = replayButton.Get()) replay->onClick.Add([this] { ReplayButton(); });
  if (engine::Button* revive = reviveButton.Get()) revive->onClick.Add([this] { ReviveButton(); });
  if (engine::RectTransform* safe = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safe);
}

void UIGameOver::PlayShowAnimation() {
  for (UIScaleAnimation* animation : {&levelFailed, &menuButtonScalable, &replayButtonScalable, &reviveButtonScalable}) {
    animation->Hide(kTitleMultiplier, kPopDuration, 0.0f, true);
  }
  backgroundFade.Show(FADE_DURATION);
  if (engine::Label* text = additionalTimeText.Get()) {
    text->SetText(engine::Format(ADDITIONAL_TIME_LABEL, GameController::Data().AdditionalTimerTimeOnFail()));
  }
  engine::Weak<UIGameOver> self(this);
  TweenExtensions::KillActive(showCase);
  showCase = Tween::DelayedCall(SHOW_DELAY, [self] {
    UIGameOver* page = self.Get();
    if (page == nullptr) return;
    page->levelFailed.Show(kTitleMultiplier, kPopDuration);
    page->menuButtonScalable.Show(kButtonMultiplier, kPopDuration, kOtherButtonsDelay);
    page->replayButtonScalable.Show(kButtonMultiplier, kPopDuration, kOtherButtonsDelay);
    // The pulse starts once the button has popped in, so the two never
    // fight over its scale.
    page->reviveButtonScalable.Show(kButtonMultiplier, kPopDuration, kReviveDelay, false, [self] {
      UIGameOver* shown = self.Get();
      if (shown == nullptr || !shown->IsPageDisplayed()) return;
      if (engine::Button* revive = shown->reviveButton.Get()) {
        shown->continuePingPong.Start(revive->GetTransform(), 1.0f, kPulseMax, kPulseTime);
      }
    });
    UIController::OnPageOpened(*page);
  });
}

void UIGameOver::PlayHideAnimation() {
  backgroundFade.Hide(FADE_DURATION);
  engine::Weak<UIGameOver> self(this);
  TweenExtensions::KillActive(showCase);
  showCase = Tween::DelayedCall(FADE_DURATION, [self] {
    UIGameOver* page = self.Get();
    if (page == nullptr) return;
    page->continuePingPong.Stop();
    UIController::OnPageClosed(*page);
  });
}

void UIGameOver::ReviveButton() { ReviveCallback(true); }

void UIGameOver::ReviveCallback(bool watchedRV) {
  if (!watchedRV) return;
  // The clock is renewed before the game page shows it, so its display
  // reads the new time from the first frame.
  if (UIGame* game = UIController::GetPage<UIGame>()) {
    if (GameplayTimer* timer = game->LevelTimer()) {
      timer->SetMaxTime(GameController::Data().AdditionalTimerTimeOnFail());
      timer->Reset();
      timer->Begin();
    }
  }
  UIController::HidePage<UIGameOver>();
  UIController::ShowPage<UIGame>();
  GameController::Revive();
}

void UIGameOver::ReplayButton() {
  UIController::HidePage<UIGameOver>();
  GameController::ReplayLevel();
}

void UIGameOver::MenuButton() {
  UIController::HidePage<UIGameOver>([] { GameController::ReturnToMenu(); });
}

}  // namespace Brakmor
