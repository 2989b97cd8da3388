#pragma once
// A phone pauses a game while a full-screen ad covers it; the game does the
// same for every provider: while an interstitial or a rewarded video is up,
// game time stands still (and with it physics, tweens, routines and a
// running freeze), the level's countdown is held and the music stops where
// it is. All of it goes on from there when the ad closes.
//
// One component of the game scene, from its creation to its destruction.
#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace Brakmor {

class FullScreenAdHold final : public engine::Component {
 public:
  bool IsHolding() const { return isHolding; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetHolding(bool holding);

  engine::EventToken adChangedToken = 0;
  bool isHolding = false;
  // The time scale the ad found, given back when it closes.
  float heldTimeScale = 1.0f;
};

}  // namespace Brakmor
