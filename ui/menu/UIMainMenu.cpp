/*
 * Runs the main menu page: it animates the page in and out and turns a tap into a level start. The
 * play button and the map's level taps both end in OnPlayTriggered, which checks the lives and
 * goes on to StartLevel, at once or after the add-lives panel has answered. StartLevel sets
 * `isStartingLevel`, and PlayShowAnimation clears it, so after a start further taps are ignored
 * until the menu is shown again. Init has to run before the first showing, since it records the
 * side buttons' places and creates the scale animations that showing and hiding use.
 */
#include "ui/menu/UIMainMenu.h"

#include "core/audio/AudioController.h"
#include "core/save/SaveController.h"
#include "core/tween/Tween.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "economy/lives/LevelLifeCost.h"
#include "economy/lives/LivesManager.h"
#include "engine/log/Format.h"
#include "game/GameController.h"
#include "game/level/LevelSave.h"
#include "ui/NotchSaveArea.h"
#include "ui/Overlay.h"
#include "ui/UIController.h"
#include "ui/game/UILevelNumberText.h"
#include "ui/map/MapBehavior.h"
#include "ui/map/MapLevelAbstractBehavior.h"
#include "ui/store/UISkinStore.h"

namespace Brakmor {
namespace {

// The prompt pops to 1.2 and settles to 1, then pulses 1 .. 1.05 every 0.9 s.
constexpr float POP_SCALE = 1.2f;
// Rise and settle together take 0.55 s; the pulse starts only when both are over.
constexpr float POP_UP_TIME = 0.35f;
constexpr float POP_SETTLE_TIME = 0.2f;
constexpr float PULSE_MAX = 1.05f;
constexpr float PULSE_TIME = 0.9f;
constexpr float SHRINK_TIME = 0.3f;

}  // namespace

// Each widget is optional: an unbound one is skipped here, and its scale animation stays empty,
// which is why showing and hiding test the optionals first.
void UIMainMenu::Init() {
  if (LivesIndicator* lives = livesIndicator.Get()) livesIndicatorScalable.emplace(*lives);
  if (CurrencyUIPanelSimple* coins = coinsPanel.Get()) {
    coins->Init();
    coinsLabelScalable.emplace(*coins);
  }
  for (UIMainMenuButton& side : sideButtons) side.Init(STORE_AD_RIGHT_OFFSET_X);
  if (engine::Button* play = playButton.Get()) play->onClick.Add([this] { PlayButton(); });
  if (engine::Button* store = skinsStoreButton.Get()) store->onClick.Add([this] { SkinsStoreButton(); });
  if (engine::RectTransform* safe = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safe);
}

// The side buttons are put off screen at once and slide in 0.12 s later, so each showing starts
// from the same picture whatever state the last one ended in.
void UIMainMenu::PlayShowAnimation() {
  isStartingLevel = false;
  for (UIMainMenuButton& side : sideButtons) side.Hide(true);
  ShowTapToPlay();
  if (coinsLabelScalable) coinsLabelScalable->Show(PANEL_SCALE, PANEL_SCALE_TIME);
  if (livesIndicatorScalable) livesIndicatorScalable->Show(PANEL_SCALE, PANEL_SCALE_TIME);
  // The shared label last showed the level just played: both numbers name
  // the level the play button starts.
  const int playLevelNumber = MaxReachedLevelIndex() + 1;
  UILevelNumberText::UpdateLevelNumber(playLevelNumber);
  UILevelNumberText::Show(false);
  // The saved index counts from 0 and the label from 1: a reached index of 11 reads "LEVEL 12".
  if (engine::Label* text = playButtonText.Get()) text->SetText(engine::Format(PLAY_BUTTON_LABEL, playLevelNumber));
  if (engine::Button* play = playButton.Get()) play->interactable = true;
  // One handle holds the pending delay of either direction, so a show replaces a hide that has not
  // fired yet, and the other way round. Otherwise the older call could still move the buttons the
  // wrong way.
  TweenExtensions::KillActive(showHideStoreAdButtonDelayTweenCase);
  engine::Weak<UIMainMenu> self(this);
  showHideStoreAdButtonDelayTweenCase = Tween::DelayedCall(SIDE_BUTTONS_SHOW_DELAY, [self] {
    if (UIMainMenu* page = self.Get()) {
      for (UIMainMenuButton& side : page->sideButtons) side.Show(false);
    }
  });
  // Subscribes once even if the page is shown again without a hide in between; a second
  // subscription would report each map tap twice and lose the first token.
  if (!listensToMap) {
    listensToMap = true;
    levelClickedToken = MapLevelAbstractBehavior::OnLevelClicked().Add([self](int levelId) {
      if (UIMainMenu* page = self.Get()) page->OnLevelOnMapSelected(levelId);
    });
  }
  UIController::OnPageOpened(*this);
}

void UIMainMenu::PlayHideAnimation() {
  HideTapToPlay();
  if (coinsLabelScalable) coinsLabelScalable->Hide(PANEL_SCALE, PANEL_SCALE_TIME);
  if (livesIndicatorScalable) livesIndicatorScalable->Hide(PANEL_SCALE, PANEL_SCALE_TIME);
  TweenExtensions::KillActive(showHideStoreAdButtonDelayTweenCase);
  engine::Weak<UIMainMenu> self(this);
  showHideStoreAdButtonDelayTweenCase = Tween::DelayedCall(SIDE_BUTTONS_HIDE_DELAY, [self] {
    if (UIMainMenu* page = self.Get()) {
      for (UIMainMenuButton& side : page->sideButtons) side.Hide(false);
    }
  });
  if (listensToMap) {
    listensToMap = false;
    MapLevelAbstractBehavior::OnLevelClicked().Remove(levelClickedToken);
  }
  // Closing is reported by a timer of its own, not by the end of any of the tweens above.
  Tween::DelayedCall(CLOSE_DURATION, [self] {
    if (UIMainMenu* page = self.Get()) UIController::OnPageClosed(*page);
  });
}

// Covers a page destroyed while still listening, when PlayHideAnimation has not removed the
// subscription.
void UIMainMenu::OnDestroy() {
  if (listensToMap) MapLevelAbstractBehavior::OnLevelClicked().Remove(levelClickedToken);
  listensToMap = false;
}

void UIMainMenu::PlayButton() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  OnPlayTriggered(MaxReachedLevelIndex());
}

void UIMainMenu::OnLevelOnMapSelected(int levelId) {
  // The map's button has already played the button sound for this tap.
  OnPlayTriggered(levelId);
}

void UIMainMenu::SkinsStoreButton() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  // A token other than 0 means the menu is already waiting for the store to close; a second tap
  // then only makes the sound.
  if (storeClosedToken != 0) return;
  UILevelNumberText::Hide(true);
  UIController::HidePage<UIMainMenu>();
  UIController::ShowPage<UISkinStore>();
  MapBehavior::DisableScroll();
  storeClosedToken = UIController::PageClosed().Add([this](UIPage&, std::type_index type) {
    // Pages other than the store can close while this waits, so their notices are passed over.
    if (type != std::type_index(typeid(UISkinStore))) return;
    UIController::PageClosed().Remove(storeClosedToken);
    storeClosedToken = 0;
    MapBehavior::EnableScroll();
    UIController::ShowPage<UIMainMenu>();
  });
}

// With at least one life the level starts directly. With none, the panel is asked and the level
// waits for its answer; without a panel the tap does nothing, and as `isStartingLevel` is still
// false, a later tap can try again.
void UIMainMenu::OnPlayTriggered(int levelId) {
  if (isStartingLevel) return;
  if (LivesManager::Lives() >= 1) {
    StartLevel(levelId);
    return;
  }
  if (addLivesPanel == nullptr) return;
  engine::Weak<UIMainMenu> self(this);
  addLivesPanel->Show([self, levelId](bool lifeWon) {
    UIMainMenu* page = self.Get();
    // The answer comes later, when the page may be destroyed or hidden, so both are checked again.
    // `levelId` was captured by value: the level first asked for is the one that starts.
    if (page != nullptr && lifeWon && page->IsPageDisplayed()) page->StartLevel(levelId);
  });
}

void UIMainMenu::StartLevel(int levelId) {
  // One tap starts one level: the buttons wait for the menu's next showing.
  isStartingLevel = true;
  if (engine::Button* play = playButton.Get()) play->interactable = false;
  Overlay::Show(
      OVERLAY_DURATION,
      [levelId] {
        // Runs as the overlay's callback and needs only `levelId`, not the page. The overlay is
        // told to go only after LoadLevel has returned.
        UIController::DisablePage<UIMainMenu>();
        GameController::LoadLevel(levelId, {});
        Overlay::Hide(OVERLAY_DURATION, {});
      },
      true);
  // Requested here rather than in the overlay's callback, so the 2 s count from this call and not
  // from the loading of the level.
  LevelLifeCost::ChargeStart(LIFE_COST_DELAY);
}

// A save without a level record also gives 0, so the menu then offers "LEVEL 1".
int UIMainMenu::MaxReachedLevelIndex() {
  if (!SaveController::IsSaveLoaded()) return 0;
  const LevelSave* save = SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME);
  return save != nullptr ? save->MaxReachedLevelIndex : 0;
}

void UIMainMenu::ShowTapToPlay() {
  engine::RectTransform* rect = tapToPlayRect.Get();
  if (rect == nullptr) return;
  engine::Transform& t = rect->GetTransform();
  // The pop and the pulse both drive the prompt's scale, so both are stopped before a new pop
  // begins.
  TweenExtensions::KillActive(tapToPlayCase);
  tapToPlayPingPong.Stop();
  engine::Weak<UIMainMenu> self(this);
  // Called when the pop has ended, so page and prompt are looked up afresh; if either is gone, no
  // pulse starts.
  auto pulse = [self] {
    UIMainMenu* page = self.Get();
    engine::RectTransform* prompt = page ? page->tapToPlayRect.Get() : nullptr;
    if (prompt != nullptr) page->tapToPlayPingPong.Start(prompt->GetTransform(), 1.0f, PULSE_MAX, PULSE_TIME);
  };
  t.SetLocalScale(glm::vec3(0.0f));
  tapToPlayCase = DOPushScale(t, POP_SCALE, 1.0f, POP_UP_TIME, POP_SETTLE_TIME, Ease::Type::CubicOut,
                              Ease::Type::CubicIn)
                      ->OnComplete(pulse);
}

// Shrinks from whatever scale the prompt has at that moment, mid-pop or mid-pulse. The tween goes
// into `tapToPlayCase`, where the next ShowTapToPlay can stop it.
void UIMainMenu::HideTapToPlay() {
  engine::RectTransform* rect = tapToPlayRect.Get();
  if (rect == nullptr) return;
  TweenExtensions::KillActive(tapToPlayCase);
  tapToPlayPingPong.Stop();
  tapToPlayCase = DOScale(rect->GetTransform(), 0.0f, SHRINK_TIME)->SetEasing(Ease::Type::CubicIn);
}

}  // namespace Brakmor
