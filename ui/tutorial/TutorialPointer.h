#pragma once
// The tutorial's pointing hand, drawn in code. Its pivot is the point it
// shows. Two animation states:
//   "Click" the hand points up at a spot on the board and taps it, a ring
//           spreading from the fingertip on every tap;
//   "Show"  the hand hangs over a button, pointing down at it, and bobs.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/image/Picture.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class TutorialPointer {
 public:
  static constexpr const char* OBJECT_NAME = "Pointer";
  static constexpr const char* HAND_CLICK_NAME = "Hand Click";
  static constexpr const char* HAND_SHOW_NAME = "Hand Show";
  static constexpr const char* RING_NAME = "Ring";
  static constexpr glm::vec2 HAND_SIZE{150.0f, 180.0f};  // canvas units
  static constexpr float CLICK_LENGTH = 1.1f;            // seconds, one tap
  static constexpr float SHOW_LENGTH = 1.0f;             // seconds, one bob
  // The hanging hand's fingertip sits this far below the pointer, and bobs
  // up by SHOW_BOB.
  static constexpr float SHOW_REACH = 190.0f;
  static constexpr float SHOW_BOB = 45.0f;

  // Builds the hand (inactive) under `parent`, with its animator.
  static engine::Animator& Build(engine::RectTransform& parent);
  static std::shared_ptr<const engine::AnimatorController> Controller();
  // The hand pointing up (or down), fingertip at the middle of the top (bottom) edge's left third.
  static std::shared_ptr<const engine::Picture> HandPicture(bool pointingDown);
};

}  // namespace Brakmor
