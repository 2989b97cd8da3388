#pragma once
// The stage-complete overlay of the game page. Show activates it, which
// plays its animation in game time: the cover fades in over the board while
// the "Stage complete" card pops up, stays opaque for a moment, and fades
// out. Two moments of the animation call back: OnMaxFade at the end of the
// hold, while the board is fully hidden (the level controller swaps the
// stage then; the cover lifts from the next frame), and OnFadeDone
// at the end, which deactivates the overlay. The overlay is inactive except
// between Show and OnFadeDone.
#include "core/common/SimpleCallback.h"
#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class StageCompletePopup : public engine::Cloneable<StageCompletePopup> {
 public:
  // Seconds of game time.
  static constexpr float FADE_IN_DURATION = 0.35f;
  static constexpr float HOLD_DURATION = 0.6f;
  static constexpr float FADE_OUT_DURATION = 0.35f;

  // The cover: its alpha is the animation's fade (1 hides the board).
  engine::Weak<engine::CanvasGroup> canvasGroup;
  // The card that pops up on the cover.
  engine::Weak<engine::RectTransform> card;

  // Stores the callback (replacing one not yet called) and plays the
  // animation; a Show during the animation plays it again from where the
  // fade stands, so the new callback is still called.
  void Show(SimpleCallback onMaxFade);

  // Animation moments. OnMaxFade calls the stored callback once and forgets it.
  void OnMaxFade();
  void OnFadeDone();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayAnimation();

  SimpleCallback onMaxFade;
  TweenCaseRef animationCase;
};

}  // namespace Brakmor
