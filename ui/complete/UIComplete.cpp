/*
 * Plays the level-won page as a chain of callbacks: a reset, the reward count-up, a pulse, the
 * coin flight and then the leave buttons, with the multiply video branching off to run a second
 * count and flight. The steps share `coinsInFlight`, the part of the banked balance that the
 * counter holds back until its coins land. They also share `showing`, which is raised at every
 * show; delayed steps compare it with the number they captured and stop when it differs. Leaving
 * for a level or the menu happens behind the overlay, with the page switched off first.
 */
#include "ui/complete/UIComplete.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "core/audio/AudioController.h"
#include "core/common/NameHash.h"
#include "core/particles/ParticlesController.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "core/tween/TransformTweenCases.h"
#include "economy/CurrenciesController.h"
#include "economy/CurrencyType.h"
#include "economy/cloud/FloatingCloud.h"
#include "economy/lives/LivesManager.h"
#include "engine/log/Format.h"
#include "game/GameController.h"
#include "game/GameParticles.h"
#include "game/LevelController.h"
#include "ui/NotchSaveArea.h"
#include "ui/Overlay.h"
#include "ui/UIController.h"
#include "ui/PageStyle.h"

namespace Brakmor {
namespace {

constexpr float POP_MULTIPLIER = 1.1f;
constexpr float POP_DURATION = 0.5f;
constexpr float BUTTON_MULTIPLIER = 1.05f;
constexpr float BUTTON_DURATION = 0.25f;
constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_DURATION = 0.2f;  // seconds each way

// Covers the screen, closes the page, runs `change` and uncovers.
void BehindTheOverlay(void (*change)()) {
  // The page is switched off with DisablePage, so no hide animation runs, and a pending
  // page-closed callback fires before `change` does. `change` is a plain function pointer and so
  // cannot capture the page it outlives.
  Overlay::Show(UIComplete::OVERLAY_DURATION, [change] {
    UIController::DisablePage<UIComplete>();
    change();
    Overlay::Hide(UIComplete::OVERLAY_DURATION, {});
  });
}

int Balance() { return CurrenciesController::IsInitialized() ? CurrenciesController::Get(CurrencyType::Coins) : 0; }

}  // namespace

// The hash of the currency's name tells the coin cloud in SendCoins which currency to fly.
UIComplete::UIComplete() : coinsHash(NameHash(CurrencyTypeName(CurrencyType::Coins))) {}

// Each part is optional and is skipped when its handle is empty. Click handlers are added rather
// than replaced, so this is to run once per page; a second run would make one tap act twice.
void UIComplete::Init() {
  if (engine::Button* multiply = multiplyRewardButton.Get()) multiply->onClick.Add([this] { MultiplyRewardButton(); });
  if (engine::Button* home = homeButton.Get()) home->onClick.Add([this] { HomeButton(); });
  if (engine::Button* next = nextLevelButton.Get()) next->onClick.Add([this] { NextLevelButton(); });
  if (CurrencyUIPanelSimple* coins = coinsPanelUI.Get()) coins->Init();
  const Currency* coins = CurrenciesController::GetCurrency(CurrencyType::Coins);
  if (engine::Image* icon = rewardCoinIcon.Get(); icon != nullptr && coins != nullptr && coins->Icon()) {
    icon->picture = coins->Icon();
    icon->shape = engine::Image::Shape::Picture;
    icon->color = engine::Color::White();
  }
  powerUpsRewardPanel.Init();
  if (engine::RectTransform* safe = safeAreaTransform.Get()) NotchSaveArea::RegisterRectTransform(*safe);
}

void UIComplete::OnDestroy() { powerUpsRewardPanel.Unload(); }

void UIComplete::PlayShowAnimation() {
  // Raised before anything else, so that a video, pulse or flight begun in showing 1 finds 2 here
  // and returns without touching the new run.
  ++showing;
  multiplying = false;
  // The last argument makes these hides immediate, so the pop-ins below start from a hidden state
  // even when the page is shown a second time.
  rewardLabel.Hide(POP_MULTIPLIER, POP_DURATION, 0.0f, true);
  multiplyRewardButtonFade.Hide(MULTIPLY_FADE_DURATION, 0.0f, true);
  nextLevelButtonScaleAnimation.Hide(POP_MULTIPLIER, POP_DURATION, 0.0f, true);
  homeButtonScaleAnimation.Hide(POP_MULTIPLIER, POP_DURATION, 0.0f, true);
  coinsPanelScalable.Hide(POP_MULTIPLIER, POP_DURATION, 0.0f, true);
  SetMultiplyInteractable(false);
  SetButtonsInteractable(false);
  // A count or pulse left from the last showing would go on writing to the same label and scale as
  // the new one.
  TweenExtensions::KillActive(countCase);
  TweenExtensions::KillActive(pulseCase);

  // The save has moved on to the next level: its index is the number of the one won.
  if (engine::Label* heading = headingText.Get()) {
    heading->SetText(engine::Format(HEADING_LABEL, LevelController::DisplayedLevelIndex()));
    PageStyle::FitOnOneLine(*heading, HEADING_SIZE);
  }
  currentReward = LevelController::GetCurrentLevelReward();
  // Banked already: the counter shows the balance before it until the coins land.
  coinsInFlight = std::max(currentReward, 0);
  // With a balance of 250 that already includes a reward of 50, the counter starts at 200. A
  // negative reward holds nothing back.
  if (CurrencyUIPanelSimple* coins = coinsPanelUI.Get()) coins->SetAmount(Balance() - coinsInFlight, coins->useFormattedAmount);

  engine::Weak<UIComplete> self(this);
  // The page is reported open when the background fade ends, without waiting for the reward chain.
  // The weak handle turns the report into nothing if the page is destroyed first.
  backgroundFade.Show(FADE_DURATION, 0.0f, false, [self] {
    if (UIComplete* page = self.Get()) UIController::OnPageOpened(*page);
  });
  levelCompleteLabel.Show(POP_MULTIPLIER, POP_DURATION);
  coinsPanelScalable.Show(POP_MULTIPLIER, POP_DURATION);
  powerUpsRewardPanel.Show(LevelController::GetPUReward(), REWARD_TILES_DELAY);
  // Confetti rains over the page as it opens.
  if (ParticleCase* confetti = ParticlesController::PlayParticle(GameParticles::LEVEL_COMPLETE)) {
    confetti->SetTarget(GetTransform(), glm::vec3(0.0f));
  }

  // With no reward there is nothing to count, fly or multiply, so the multiply button stays hidden
  // and disabled and the leave buttons come straight away.
  if (currentReward >= 1) {
    ShowRewardLabel(static_cast<float>(currentReward), false, COUNT_UP_DURATION, [self] {
      if (UIComplete* page = self.Get()) page->OnRewardCounted();
    });
  } else {
    rewardLabel.Hide(POP_MULTIPLIER, POP_DURATION, 0.0f, true);
    ShowLeaveButtons();
  }
}

void UIComplete::PlayHideAnimation() { UIController::OnPageClosed(*this); }

// Serves both the first reward and the multiplied one through one tween handle, so a new count
// ends the one before. The tween holds the label weakly and may outlive it.
void UIComplete::ShowRewardLabel(float rewardAmounts, bool immediately, float duration, SimpleCallback onComplted) {
  rewardLabel.Show(POP_MULTIPLIER, POP_DURATION, 0.0f, immediately);
  TweenExtensions::KillActive(countCase);
  engine::Weak<engine::Label> text(rewardAmountText.Get());
  const auto write = [text](float value) {
    // The cast drops the fraction: 49.7 is shown as "+49".
    if (engine::Label* label = text.Get()) label->SetText(engine::Format(REWARD_LABEL, static_cast<int>(value)));
  };
  if (immediately) {
    write(rewardAmounts);
    // On this path the callback runs before the method returns.
    onComplted.Invoke();
    return;
  }
  write(0.0f);
  countCase = Tween::DoFloat(0.0f, rewardAmounts, duration, write)
                  ->OnComplete([write, rewardAmounts, callback = std::move(onComplted)]() mutable {
                    // Writes the full amount again, so the label ends on it whatever the last
                    // tween step gave, and does so before the next step of the chain starts.
                    write(rewardAmounts);
                    callback.Invoke();
                  });
}

// The pulse is two tweens, 1 to 1.1 and back, 0.2 s each; the second is started by the end of the
// first, and its own end opens the multiply offer and sends the coins.
void UIComplete::OnRewardCounted() {
  engine::Transform* pulsed = rewardLabel.Transform();
  if (pulsed == nullptr) return;
  engine::Weak<UIComplete> self(this);
  const int run = showing;
  TweenExtensions::KillActive(pulseCase);
  pulseCase = DOScale(*pulsed, PULSE_SCALE, PULSE_DURATION)->SetEasing(Ease::Type::Linear)->OnComplete([self, run] {
    UIComplete* page = self.Get();
    engine::Transform* line = page != nullptr ? page->rewardLabel.Transform() : nullptr;
    if (line == nullptr || page->showing != run) return;
    page->pulseCase = DOScale(*line, 1.0f, PULSE_DURATION)->SetEasing(Ease::Type::Linear)->OnComplete([self, run] {
      UIComplete* shown = self.Get();
      if (shown == nullptr || shown->showing != run) return;
      shown->multiplyRewardButtonFade.Show(MULTIPLY_FADE_DURATION);
      // The offer takes taps while it is still fading in and the first coins are flying, so a
      // video can be asked for before the leave buttons appear. `multiplying` covers that overlap.
      shown->SetMultiplyInteractable(true);
      shown->SendCoins(shown->currentReward, [self] {
        if (UIComplete* landed = self.Get()) landed->ShowLeaveButtons();
      });
    });
  });
}

void UIComplete::SendCoins(int amount, SimpleCallback onLanded) {
  engine::Weak<UIComplete> self(this);
  const int run = showing;
  SimpleCallback landed = [self, run, amount, callback = std::move(onLanded)]() mutable {
    UIComplete* page = self.Get();
    // A landing from an earlier showing must not lower the count of coins held back by the current
    // one.
    if (page == nullptr || page->showing != run) return;
    // Two flights can overlap. With 50 and 150 in the air and a balance of 400 the counter shows
    // 200; the 50 landing leaves 150 held back and shows 250, and the 150 landing shows 400.
    page->coinsInFlight = std::max(page->coinsInFlight - amount, 0);
    if (CurrencyUIPanelSimple* coins = page->coinsPanelUI.Get()) {
      coins->SetAmount(Balance() - page->coinsInFlight, coins->useFormattedAmount);
    }
    callback.Invoke();
  };
  engine::Transform* from = rewardLabel.Transform();
  CurrencyUIPanelSimple* coins = coinsPanelUI.Get();
  std::shared_ptr<const FloatingCloud::Animation> flight;
  if (from != nullptr && coins != nullptr && coins->RectTransform() != nullptr) {
    // `landed` is passed without a move because it is still needed below when no flight starts.
    flight = FloatingCloud::SpawnCurrency(coinsHash, engine::RectTransform::Of(from->GetGameObject()),
                                          *coins->RectTransform(), CLOUD_COINS, "", landed);
  }
  // Nothing flies (no counter, no coin cloud): the coins land at once.
  if (flight == nullptr) landed.Invoke();
}

void UIComplete::ShowLeaveButtons() {
  homeButtonScaleAnimation.Show(BUTTON_MULTIPLIER, BUTTON_DURATION, BUTTONS_DELAY);
  // They take taps once they are there to be seen; a multiply video asked
  // for in the meantime keeps them waiting for its own coins.
  engine::Weak<UIComplete> self(this);
  const int run = showing;
  // Home and next share the same delay and duration, so the end of this one, 1.25 s after the
  // call, enables both.
  nextLevelButtonScaleAnimation.Show(BUTTON_MULTIPLIER, BUTTON_DURATION, BUTTONS_DELAY, false, [self, run] {
    UIComplete* page = self.Get();
    if (page != nullptr && page->showing == run && !page->multiplying) page->SetButtonsInteractable(true);
  });
}

void UIComplete::MultiplyRewardButton() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  SetButtonsInteractable(false);
  SetMultiplyInteractable(false);  // one tap, one video
  // Set before the video is requested, so a leave-button animation that ends meanwhile does not
  // enable the buttons.
  multiplying = true;
  engine::Weak<UIComplete> self(this);
  const int run = showing;
  AdsManager::ShowRewardBasedVideo(
      [self, run](bool watched) {
        UIComplete* page = self.Get();
        if (page == nullptr || page->showing != run || !page->IsPageDisplayed()) return;
        if (!watched) {
          // Without a full watch there is no extra reward, and the page leaves as if next had been
          // tapped.
          page->NextLevelButton();
          return;
        }
        page->multiplyRewardButtonFade.Hide(MULTIPLY_FADE_DURATION, 0.0f, true);
        const int extra = REWARD_MULTIPLIER * page->currentReward;
        CurrenciesController::Add(CurrencyType::Coins, extra);
        // Raised together with the balance: for a reward of 50 both grow by 150, so the counter
        // does not jump before the coins land.
        page->coinsInFlight += extra;
        if (CurrencyUIPanelSimple* coins = page->coinsPanelUI.Get()) {
          coins->SetAmount(Balance() - page->coinsInFlight, coins->useFormattedAmount);
        }
        // This count ends in SendCoins directly, not in OnRewardCounted, so the offer is not made
        // a second time.
        page->ShowRewardLabel(static_cast<float>(extra), false, COUNT_UP_DURATION, [self, run, extra] {
          UIComplete* counted = self.Get();
          if (counted == nullptr || counted->showing != run) return;
          counted->SendCoins(extra, [self] {
            if (UIComplete* landed = self.Get()) {
              // Cleared before the buttons are enabled, so a leave-button animation still running
              // can enable them at its end too.
              landed->multiplying = false;
              landed->SetButtonsInteractable(true);
            }
          });
        });
      },
      true);
}

void UIComplete::NextLevelButton() {
  // Checked before the sound, since HomeButton plays its own. An unwatched video takes this path
  // as well.
  if (AuthoredLevelsUsedUp()) {
    HomeButton();
    return;
  }
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  SetButtonsInteractable(false);
  SetMultiplyInteractable(false);
  BehindTheOverlay([] { GameController::LoadNextLevel({}); });
}

void UIComplete::HomeButton() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  // Without random levels the menu offers the last authored level again,
  // whichever button left the last one.
  if (AuthoredLevelsUsedUp()) LevelController::ClampMaxReachedLevel();
  SetButtonsInteractable(false);
  SetMultiplyInteractable(false);
  // The menu change waits for the overlay's callback, while the life is added outside it.
  BehindTheOverlay([] { GameController::ReturnToMenu(); });
  // The life the level cost comes back with a win taken home.
  LivesManager::AddLife();
}

bool UIComplete::AuthoredLevelsUsedUp() {
  const LevelDatabase* database = LevelController::Database();
  // With 20 authored levels, a reached index of 20 counts as used up and 19 does not. Without a
  // database the answer is false, so next still loads a level.
  return !GameController::Data().InfiniteLevels() && database != nullptr &&
         LevelController::MaxReachedLevelIndex() >= database->AmountOfLevels();
}

void UIComplete::SetButtonsInteractable(bool interactable) {
  for (engine::Button* button : {homeButton.Get(), nextLevelButton.Get()}) {
    if (button != nullptr) button->interactable = interactable;
  }
}

void UIComplete::SetMultiplyInteractable(bool interactable) {
  if (engine::Button* multiply = multiplyRewardButton.Get()) multiply->interactable = interactable;
}

}  // namespace Brakmor
