#pragma once
// Timer freeze, an instant booster: using it stops the level countdown for
// the configured seconds of scaled time, then lets it run on with the time
// it had left. While the freeze runs the booster is busy. It is offered only
// when the game has a level countdown; the end of a level stops a running
// freeze and lets the countdown run again.
#include <memory>

#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUTimer.h"

namespace Brakmor {

class PUTimerSettings;

class PUTimerBehavior final : public PUBehavior {
 public:
  void Init() override;
  bool Activate() override;
  bool ApplyToElement(IClickableObject&, glm::vec3) override { return false; }
  bool IsActive() const override;
  const PUTimer* GetTimer() const override { return timer.get(); }
  void ResetBehavior() override;

 private:
  void OnFreezeEnded();
  // The freeze is one of the countdown's holders: its end lets go of its
  // own hold only, never of a pause or an ad that holds the clock too.
  static void HoldCountdown(bool held);

  std::unique_ptr<PUTimer> timer;
  const PUTimerSettings* timerSettings = nullptr;
};

}  // namespace Brakmor
