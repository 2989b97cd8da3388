/*
 * Runs the page shown when a level is lost, with three ways on: revive after a rewarded video,
 * replay for a life, or return to the menu. Showing and hiding both work through one delayed call,
 * showCase, so starting either cancels the other's pending step. Button handlers change lives or
 * the clock first, then hide the page and hand over to GameController. Callbacks that may arrive
 * late hold the page weakly and do nothing once it is gone.
 */
#include "ui/gameover/UIGameOver.h"

#include "ads/AdsManager.h"
#include "core/audio/AudioController.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "economy/lives/LivesManager.h"
#include "engine/log/Format.h"
#include "game/GameController.h"
#include "ui/NotchSaveArea.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"

namespace Brakmor {
namespace {

constexpr float TITLE_MULTIPLIER = 1.1f;
constexpr float BUTTON_MULTIPLIER = 1.05f;
constexpr float POP_DURATION = 0.5f;
// Counted from the moment the title appears: the revive button pops from 0.25 to 0.75 s, and the
// other two start at 0.75 s, just as it finishes.
constexpr float REVIVE_DELAY = 0.25f;
constexpr float OTHER_BUTTONS_DELAY = 0.75f;
constexpr float PULSE_MAX = 1.05f;
constexpr float PULSE_TIME = 0.9f;

}  // namespace

void UIGameOver::Init() {
  if (engine::Button* menu = menuButton.Get()) menu->onClick.Add([this] { MenuButton(); });
  if (engine::Button* replay = replayButton.Get()) replay->onClick.Add([this] { ReplayButton(); });
  if (engine::Button* revive = reviveButton.Get()) revive->onClick.Add([this] { ReviveButton(); });
  if (LivesIndicator* lives = livesIndicator.Get()) LivesManager::AddIndicator(*lives);
  if (engine::RectTransform* safe = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safe);
}

void UIGameOver::PlayShowAnimation() {
  // Everything that pops in is first hidden at once, so a second showing starts from the same
  // state as the first.
  for (UIScaleAnimation* animation : {&levelFailed, &menuButtonScalable, &replayButtonScalable, &reviveButtonScalable}) {
    animation->Hide(TITLE_MULTIPLIER, POP_DURATION, 0.0f, true);
  }
  backgroundFade.Show(FADE_DURATION);
  if (engine::Label* text = additionalTimeText.Get()) {
    text->SetText(engine::Format(ADDITIONAL_TIME_LABEL, GameController::Data().AdditionalTimerTimeOnFail()));
  }
  if (LivesIndicator* lives = livesIndicator.Get()) lives->Show();
  engine::Weak<UIGameOver> self(this);
  // A close still pending from an earlier hide would otherwise stop the pulse and report this page
  // as closed.
  TweenExtensions::KillActive(showCase);
  showCase = Tween::DelayedCall(SHOW_DELAY, [self] {
    UIGameOver* page = self.Get();
    if (page == nullptr) return;
    page->levelFailed.Show(TITLE_MULTIPLIER, POP_DURATION);
    page->menuButtonScalable.Show(BUTTON_MULTIPLIER, POP_DURATION, OTHER_BUTTONS_DELAY);
    page->replayButtonScalable.Show(BUTTON_MULTIPLIER, POP_DURATION, OTHER_BUTTONS_DELAY);
    // The pulse starts once the button has popped in, so the two never
    // fight over its scale.
    page->reviveButtonScalable.Show(BUTTON_MULTIPLIER, POP_DURATION, REVIVE_DELAY, false, [self] {
      UIGameOver* shown = self.Get();
      // The page may have been hidden while the button was popping in; without this test the pulse
      // would start on a page that is closing.
      if (shown == nullptr || !shown->IsPageDisplayed()) return;
      if (engine::Button* revive = shown->reviveButton.Get()) {
        shown->continuePingPong.Start(revive->GetTransform(), 1.0f, PULSE_MAX, PULSE_TIME);
      }
    });
    // Reported when the pops are started, not when they have finished.
    UIController::OnPageOpened(*page);
  });
}

void UIGameOver::PlayHideAnimation() {
  backgroundFade.Hide(FADE_DURATION);
  if (LivesIndicator* lives = livesIndicator.Get()) lives->Hide();
  engine::Weak<UIGameOver> self(this);
  TweenExtensions::KillActive(showCase);
  // Waits as long as the background takes to fade, so the page counts as closed once it is out of
  // sight.
  showCase = Tween::DelayedCall(FADE_DURATION, [self] {
    UIGameOver* page = self.Get();
    if (page == nullptr) return;
    page->continuePingPong.Stop();
    UIController::OnPageClosed(*page);
  });
}

void UIGameOver::ReviveButton() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  engine::Weak<UIGameOver> self(this);
  AdsManager::ShowRewardBasedVideo(
      [self](bool watchedRV) {
        if (UIGameOver* page = self.Get()) page->ReviveCallback(watchedRV);
      },
      true);
}

void UIGameOver::ReviveCallback(bool watchedRV) {
  // Without a completed video nothing changes and the page stays open, leaving the other choices
  // available.
  if (!watchedRV) return;
  // The clock is renewed before the game page shows it, so its display
  // reads the new time from the first frame.
  if (UIGame* game = UIController::GetPage<UIGame>()) {
    if (GameplayTimer* timer = game->LevelTimer()) {
      // The new limit is set before the reset and restart, so the clock runs again with the revive
      // allowance, not the level's own time.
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
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  // With no life left the page stays open and none is taken. With exactly one, the replay goes
  // ahead and spends it.
  if (LivesManager::Lives() < 1) {
    // The player taps replay again once a life is won there.
    if (AddLivesPanel* panel = addLivesPanel.Get()) panel->Show({});
    return;
  }
  LivesManager::RemoveLife();
  UIController::HidePage<UIGameOver>();
  GameController::ReplayLevel();
}

void UIGameOver::MenuButton() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  // The return to the menu is handed to HidePage as its callback instead of being called right
  // here, unlike the replay above.
  UIController::HidePage<UIGameOver>([] { GameController::ReturnToMenu(); });
}

}  // namespace Brakmor
