#pragma once
// The stage-complete overlay of the game page. Show activates it and keeps
// the callback; its animation (StageCompleteAnimation, on an animator of the
// same object) plays on activation in game time and calls back at two
// moments: OnMaxFade while the board is fully hidden (the level controller
// swaps the stage then), which calls the kept callback once, and
// OnFadeDone at its end, which deactivates the overlay. The overlay is
// inactive except between Show and OnFadeDone.
#include "core/common/SimpleCallback.h"
#include "engine/animation/Animator.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"

namespace Brakmor {

class StageCompletePopup : public engine::Cloneable<StageCompletePopup> {
 public:
  engine::Weak<engine::Animator> animator;

  // Keeps the callback, replacing one not yet called. Shown again once the
  // board has been swapped, the animation starts over, so that the new
  // callback is called too.
  void Show(SimpleCallback onMaxFade);

  // The animation's two moments.
  void OnMaxFade();
  void OnFadeDone();

 protected:
  void OnEnable() override;

 private:
  void PlayAnimation();

  SimpleCallback onMaxFade;
  bool maxFadePassed = false;
};

}  // namespace Brakmor
