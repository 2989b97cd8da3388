#pragma once
// The screw's state machine, shared by every screw: the head rests in
// "Idle"; trigger "Unscrew" lifts it (it turns out a little, grows and rises,
// and stays up); "Screw In" turns it back down into "Idle"; "Unscrew PU"
// spins it out and shrinks it away, and its end notice reaches the screw
// through ScrewAnimCallbackHandler. Each clip's playback speed is the float
// parameter named after its trigger plus " Speed Multiplier".
#include <memory>

#include "engine/animation/AnimatorController.h"

namespace Brakmor {

struct ScrewAnimations {
  static constexpr float UNSCREW_LENGTH = 0.18f;    // seconds
  static constexpr float SCREW_IN_LENGTH = 0.16f;   // seconds
  static constexpr float UNSCREW_PU_LENGTH = 0.5f;  // seconds
  static constexpr float LIFTED_SCALE = 1.22f;
  static constexpr float LIFT_HEIGHT = 0.1f;  // board units, up the screen

  static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace Brakmor
