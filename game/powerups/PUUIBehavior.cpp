/*
 * Draws one booster button from its behaviour and settings, and turns taps into calls on
 * PUController. Initialise must come first, since it sets the two pointers the drawing reads;
 * Activate then shows the button and SetBlockState picks locked or normal contents. Redraw brings
 * the count, busy cover and outline up to date and starts TimerRoutine when a freeze is running.
 * That routine follows the timer frame by frame, and its end, the end of the level or hiding the
 * button leads to EndTimerVisuals, which restores the normal look.
 */
#include "game/powerups/PUUIBehavior.h"

#include <algorithm>
#include <string>

#include "core/audio/AudioController.h"
#include "core/haptic/Haptic.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "engine/log/Format.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUIcons.h"
#include "game/powerups/PUSettings.h"
#include "game/powerups/PUTimer.h"
#include "game/powerups/PUUIController.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"

namespace Brakmor {
namespace {

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Counts as 0 when there are no settings or no saved record, so such a booster shows the purchase
// badge instead of failing.
int SavedAmount(const PUSettings* settings) {
  const PUSave* save = settings != nullptr ? settings->Save() : nullptr;
  return save != nullptr ? save->Amount : 0;
}

TimerVisualiser* GameTimerDisplay() {
  UIGame* page = UIController::GetPage<UIGame>();
  return page != nullptr ? page->GameplayTimer() : nullptr;
}

}  // namespace

void PUUIBehavior::Awake() {
  if (engine::Button* b = button.Get()) b->onClick.Add([this] { OnButtonClicked(); });
}

void PUUIBehavior::OnCloned(const engine::CloneMap& map) {
  backgroundImage = map.MapAs(backgroundImage.Get());
  iconImage = map.MapAs(iconImage.Get());
  amountText = map.MapAs(amountText.Get());
  timerText = map.MapAs(timerText.Get());
  timerBackground = map.MapAs(timerBackground.Get());
  lockText = map.MapAs(lockText.Get());
  button = map.MapAs(button.Get());
  // The object references go through Map rather than MapAs, as they name whole game objects and
  // not components.
  for (engine::Weak<engine::GameObject>* object :
       {&defaultElementsObjects, &amountContainerObject, &amountPurchaseObject, &busyStateVisualsObject,
        &selectedOutlineObject, &timerObject, &lockStateObject}) {
    *object = map.Map(object->Get());
  }
}

// Binds the button to its booster and leaves it hidden until Activate. Both pointers are set
// before ApplyVisuals, which reads settings without a check.
void PUUIBehavior::Initialise(PUBehavior& value) {
  behavior = &value;
  settings = &value.Settings();
  ApplyVisuals();
  Redraw();
  if (engine::Button* b = button.Get()) bounce.Init(b->GetTransform());
  if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(false);
  isActive = false;
}

void PUUIBehavior::ApplyVisuals() {
  PUIcons::Show(iconImage.Get(), settings->Icon());
  if (engine::Image* background = backgroundImage.Get()) background->color = settings->BackgroundColor();
}

void PUUIBehavior::Redraw() {
  if (behavior == nullptr) return;
  const int amount = SavedAmount(settings);
  SetActive(amountContainerObject, amount > 0);
  // Zero and the -1 of a record without its default amount both show the purchase badge.
  SetActive(amountPurchaseObject, amount <= 0);
  if (amount > 0) {
    if (engine::Label* text = amountText.Get()) text->SetText(std::to_string(amount));
  }
  // A hidden button runs no routine; showing it redraws it.
  if (behavior->GetTimer() != nullptr && !isTimerActive && GetGameObject().ActiveInHierarchy()) {
    // While isTimerActive is set, further redraws during the same freeze do not start a second
    // routine.
    timerRoutine = StartRoutine(TimerRoutine());
  }
  // The cover is left untouched for boosters whose settings do not ask for it, and the outline
  // below for those that cannot be selected.
  if (settings->VisualiseActiveState()) RedrawBusyVisuals(behavior->IsBusy());
  if (behavior->IsSelectable()) SetActive(selectedOutlineObject, behavior->IsSelected());
  behavior->OnRedrawn();
}

void PUUIBehavior::RedrawBusyVisuals(bool state) { SetActive(busyStateVisualsObject, state); }

void PUUIBehavior::SetBlockState(int levelNumber) {
  // The required level itself is already open: with 5 required, level 4 shows "LEVEL 5" and level
  // 5 shows the normal contents.
  isLocked = levelNumber < settings->RequiredLevel();
  SetActive(lockStateObject, isLocked);
  SetActive(defaultElementsObjects, !isLocked);
  if (isLocked) {
    if (engine::Label* text = lockText.Get()) text->SetText(engine::Format(LOCK_LABEL, settings->RequiredLevel()));
  }
}

void PUUIBehavior::Activate() {
  isActive = true;
  if (engine::Button* b = button.Get()) {
    engine::Transform& t = b->GetTransform();
    b->GetGameObject().SetActive(true);
    // An earlier pop-in still running would go on scaling the same transform, so it is stopped
    // before the scale goes back to zero.
    TweenExtensions::KillActive(activateCase);
    t.SetLocalScale({0.0f, 0.0f, 1.0f});
    // BackOut carries the scale a little past 1 before it settles there.
    activateCase = DOScale(t, 1.0f, ACTIVATE_DURATION)->SetEasing(Ease::Type::BackOut);
  }
  Redraw();
}

void PUUIBehavior::Disable() {
  isActive = false;
  if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(false);
}

void PUUIBehavior::OnLevelFinished() {
  if (!isTimerActive) return;
  // The routine is stopped before EndTimerVisuals, which clears the handle needed to stop it.
  StopRoutine(timerRoutine);
  EndTimerVisuals();
}

// Handles a tap in a fixed order: a locked button ignores it, an empty count leads to the purchase
// popup, and a busy booster ignores it. The count is checked before the busy state, so a booster
// whose last unit is still running opens the popup.
void PUUIBehavior::OnButtonClicked() {
  if (isLocked || behavior == nullptr) return;
  const PUType type = settings->Type();
  if (SavedAmount(settings) < 1) {
    // Whatever booster was selected is let go before the popup opens.
    PUController::UnselectPowerUp();
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
    if (PUUIController* bar = PUController::PowerUpsUIController()) {
      if (PUUIPurchasePanel* panel = bar->PowerUpPurchasePanel()) panel->Show(*settings);
    }
    return;
  }
  if (behavior->IsBusy()) return;
  // Selectable boosters are picked here and the others are used at once. A refusal gives no sound
  // or bounce, but the haptic below plays either way.
  const bool done = behavior->IsSelectable() ? PUController::SelectPowerUp(type) : PUController::UsePowerUp(type);
  if (done) {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
    bounce.Bounce();
  }
  Haptic::Play(Haptic::HAPTIC_MEDIUM);
}

// Shows a running freeze on the button and on the game page's timer display. The first values are
// set before any wait, so the overlay appears full and with its seconds, not with what the last
// freeze left.
engine::Routine PUUIBehavior::TimerRoutine() {
  isTimerActive = true;
  TimerVisualiser* display = GameTimerDisplay();
  SetActive(timerObject, true);
  if (engine::Image* fill = timerBackground.Get()) fill->fillAmount = 1.0f;
  const PUTimer* timer = behavior->GetTimer();
  if (engine::Label* text = timerText.Get(); text != nullptr && timer != nullptr) text->SetText(timer->Seconds());
  SetIconAlpha(TIMER_ICON_ALPHA);
  // The behaviour owns the timer and may replace or drop it between frames.
  while ((timer = behavior->GetTimer()) != nullptr && timer->IsActive()) {
    // Two waits per pass, so the fill and the seconds are refreshed every second frame.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    timer = behavior->GetTimer();
    if (timer == nullptr || !timer->IsActive()) break;
    // State counts up while the fill runs down: 4 seconds into a 10-second freeze State is 0.4 and
    // the fill 0.6.
    const float fill = 1.0f - timer->State();
    if (engine::Image* image = timerBackground.Get()) image->fillAmount = std::max(fill, 0.0f);
    if (display != nullptr) display->SetFreezeFillAmount(fill);
    if (engine::Label* text = timerText.Get()) text->SetText(timer->Seconds());
    if (fill <= 0.0f) break;
  }
  EndTimerVisuals();
}

void PUUIBehavior::OnEnable() {
  // Shown again: the bar redraws it in its next frame.
  if (behavior != nullptr) behavior->SetDirty();
}

void PUUIBehavior::OnDisable() {
  // A hidden button's routine has ended with it; the next Redraw restarts it.
  if (isTimerActive) EndTimerVisuals();
}

// Returns the button and the page's timer display to their normal look. It does not stop the
// routine itself, and clearing isTimerActive lets the next Redraw start a new one if a timer still
// exists.
void PUUIBehavior::EndTimerVisuals() {
  timerRoutine = {};
  if (TimerVisualiser* display = GameTimerDisplay()) display->SetFreezeFillAmount(0.0f);
  SetActive(timerObject, false);
  SetIconAlpha(1.0f);
  isTimerActive = false;
}

void PUUIBehavior::SetIconAlpha(float alpha) {
  // Sets the whole colour, so the icon is drawn in plain white at this alpha and any other tint on
  // it is lost.
  if (engine::Image* icon = iconImage.Get()) icon->color = engine::Color::White().WithAlpha(alpha);
}

}  // namespace Brakmor
