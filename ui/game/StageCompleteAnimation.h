#pragma once
// The stage-complete overlay's animation, one clip shared by every overlay,
// played on the overlay's own object ("Stage Complete"): the cover fades in
// over the board while the card ("Card") springs up and its badge
// ("Card/Badge") pops in with a twist; the cover holds, fully opaque, past
// the moment of the "max fade" event (the board is swapped then) for one
// more frame, and fades away; the end notice closes the overlay. Both
// events reach the overlay through its StageCompletePopup.
#include <memory>

#include "engine/animation/AnimatorController.h"

namespace Brakmor {

struct StageCompleteAnimation {
  static constexpr const char* STATE = "Stage Complete";
  // Seconds of game time.
  static constexpr float FADE_IN_DURATION = 0.35f;
  static constexpr float HOLD_DURATION = 0.6f;
  static constexpr float FADE_OUT_DURATION = 0.35f;
  // The event comes at the end of the hold, while the board is hidden.
  static constexpr float MAX_FADE_TIME = FADE_IN_DURATION + HOLD_DURATION;
  // The cover stays opaque this long past the event, so that the frame in
  // which the stage is swapped (at up to one frame past the event) shows no
  // emptied board; the next stage is built in the frame after and the
  // cover lifts from there.
  static constexpr float COVERED_AFTER_SWAP = 1.0f / 60.0f;
  static constexpr float LENGTH = MAX_FADE_TIME + COVERED_AFTER_SWAP + FADE_OUT_DURATION;

  static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace Brakmor
