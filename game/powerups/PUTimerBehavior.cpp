/*
 * Runs the freeze by pairing a PUTimer with a hold on the level countdown. Activate takes the hold
 * and marks the booster busy; the timer's callback or ResetBehavior undoes both, whichever comes
 * first.
 */
#include "game/powerups/PUTimerBehavior.h"

#include "engine/objects/GameObject.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/powerups/PUBoosterSettings.h"

namespace Brakmor {

void PUTimerBehavior::Init() {
  timerSettings = dynamic_cast<const PUTimerSettings*>(&Settings());
  timer.reset();
}

bool PUTimerBehavior::IsActive() const { return GameController::Data().GameplayTimerEnabled(); }

bool PUTimerBehavior::Activate() {
  // Settings of another type leave the cast in Init null, so the use is refused before the busy
  // state or the hold is touched.
  if (timerSettings == nullptr) return false;
  SetIsBusy(true);
  HoldCountdown(true);
  engine::Weak<PUTimerBehavior> self(this);
  timer = std::make_unique<PUTimer>(timerSettings->TimeFreezeDuration(), [self] {
    if (PUTimerBehavior* behavior = self.Get()) behavior->OnFreezeEnded();
  });
  return true;
}

void PUTimerBehavior::OnFreezeEnded() {
  // The timer's own call is running: let it finish before the timer goes.
  std::unique_ptr<PUTimer> ended = std::move(timer);
  SetIsBusy(false);
  HoldCountdown(false);
}

void PUTimerBehavior::ResetBehavior() {
  if (timer) {
    // Disabled before it is dropped, so OnFreezeEnded does not run for a freeze that was cut
    // short.
    timer->Disable();
    timer.reset();
    HoldCountdown(false);
  }
  SetIsBusy(false);
}

void PUTimerBehavior::HoldCountdown(bool held) {
  if (GameplayTimer* countdown = LevelController::GameplayTimer()) countdown->SetHeld(TimerHold::Freeze, held);
}

}  // namespace Brakmor
