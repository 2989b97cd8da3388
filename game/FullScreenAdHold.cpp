/*
 * Follows the ad event from Awake to OnDestroy and applies each change to game time, music and
 * level timer.
 */
#include "game/FullScreenAdHold.h"

#include "ads/AdsManager.h"
#include "core/audio/MusicSource.h"
#include "engine/time/Time.h"
#include "game/GameplayTimer.h"
#include "game/LevelController.h"

namespace Brakmor {

void FullScreenAdHold::Awake() {
  adChangedToken = AdsManager::FullScreenAdChanged().Add([this](bool shown) { SetHolding(shown); });
}

void FullScreenAdHold::OnDestroy() {
  // The handler captures `this`, so it must not stay registered after the component.
  AdsManager::FullScreenAdChanged().Remove(adChangedToken);
  adChangedToken = 0;
  SetHolding(false);
}

void FullScreenAdHold::SetHolding(bool holding) {
  // A repeated "shown" would otherwise save the already stopped scale, and closing would restore
  // 0.
  if (holding == isHolding) return;
  isHolding = holding;
  if (holding) {
    heldTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
  } else {
    engine::Time::SetTimeScale(heldTimeScale);
  }
  MusicSource::SetHeld(MusicHold::FullScreenAd, holding);
  if (GameplayTimer* timer = LevelController::GameplayTimer()) timer->SetHeld(TimerHold::FullScreenAd, holding);
}

}  // namespace Brakmor
