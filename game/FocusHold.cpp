/*
 * Turns focus changes into one flag and passes each real change to the music and the level timer.
 */
#include "game/FocusHold.h"

#include "core/audio/MusicSource.h"
#include "game/GameplayTimer.h"
#include "game/LevelController.h"

namespace Brakmor {

void FocusHold::OnApplicationFocus(bool hasFocus) { SetHolding(!hasFocus); }

// Destroyed while out of focus, the component gives its holds back.
void FocusHold::OnDestroy() { SetHolding(false); }

void FocusHold::SetHolding(bool holding) {
  if (holding == isHolding) return;
  isHolding = holding;
  MusicSource::SetHeld(MusicHold::FocusLost, holding);
  if (GameplayTimer* timer = LevelController::GameplayTimer()) timer->SetHeld(TimerHold::FocusLost, holding);
}

}  // namespace Brakmor
