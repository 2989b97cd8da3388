/*
 * Builds the screw's four clips and the controller that switches between them, once for all
 * screws. Key times are fractions of each clip's length, so changing a length constant stretches
 * the whole motion. Each moving clip starts from the pose its predecessor should have left: rest
 * for the two unscrewing clips, lifted for screwing in.
 */
#include "game/board/ScrewAnimations.h"

#include "engine/objects/GameObject.h"
#include "game/board/ScrewAnimCallbackHandler.h"

namespace Brakmor {
namespace {

using engine::AnimationClip;
using engine::Vector3Keyframe;

std::shared_ptr<const engine::AnimatorController> Build() {
  const glm::vec3 rest(1.0f);
  const glm::vec3 lifted(ScrewAnimations::LIFTED_SCALE);
  const glm::vec3 down(0.0f);
  const glm::vec3 up(0.0f, ScrewAnimations::LIFT_HEIGHT, 0.0f);

  auto idle = std::make_shared<AnimationClip>("Idle", 0.0f);
  // Single keys on all three tracks pin the full rest pose.
  idle->AddLocalScale("", {{0.0f, rest}});
  idle->AddLocalPosition("", {{0.0f, down}});
  idle->AddLocalEulerZ("", {{0.0f, 0.0f}});

  const float u = ScrewAnimations::UNSCREW_LENGTH;
  auto unscrew = std::make_shared<AnimationClip>("Unscrew", u);
  // Overshoots before settling: the scale peaks at 1.22 * 1.04 = about 1.27 after 0.126 s and ends
  // at 1.22.
  unscrew->AddLocalScale("", {{0.0f, rest}, {u * 0.7f, lifted * 1.04f}, {u, lifted}});
  unscrew->AddLocalPosition("", {{0.0f, down}, {u, up}});
  unscrew->AddLocalEulerZ("", {{0.0f, 0.0f}, {u, 90.0f}});

  const float s = ScrewAnimations::SCREW_IN_LENGTH;
  auto screwIn = std::make_shared<AnimationClip>("Screw In", s);
  screwIn->AddLocalScale("", {{0.0f, lifted}, {s * 0.8f, rest * 0.96f}, {s, rest}});
  screwIn->AddLocalPosition("", {{0.0f, up}, {s, down}});
  screwIn->AddLocalEulerZ("", {{0.0f, 90.0f}, {s, 0.0f}});

  const float p = ScrewAnimations::UNSCREW_PU_LENGTH;
  auto unscrewPU = std::make_shared<AnimationClip>("Unscrew PU", p);
  // Grows to 1.22 * 1.1 = about 1.34 at 0.3 s, then shrinks to nothing by 0.5 s; "down" serves
  // here as the zero scale.
  unscrewPU->AddLocalScale("", {{0.0f, rest}, {p * 0.6f, lifted * 1.1f}, {p, down}});
  unscrewPU->AddLocalPosition("", {{0.0f, down}, {p * 0.6f, up * 2.0f}, {p, up * 2.0f}});
  unscrewPU->AddLocalEulerZ("", {{0.0f, 0.0f}, {p, 720.0f}});
  // The controller is shared, so the event looks up the handler on the object being animated
  // instead of capturing one screw.
  unscrewPU->AddEndEvent([](engine::GameObject& head) {
    if (auto* handler = head.GetComponent<ScrewAnimCallbackHandler>()) handler->OnUnscrewPUAnimEnded();
  });

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", idle);
  controller->AddState("Unscrew", unscrew, "Unscrew Speed Multiplier");
  controller->AddState("Screw In", screwIn, "Screw In Speed Multiplier");
  controller->AddState("Unscrew PU", unscrewPU, "Unscrew PU Speed Multiplier");
  controller->AddAnyStateTransition("Unscrew", "Unscrew");
  controller->AddAnyStateTransition("Screw In", "Screw In");
  controller->AddAnyStateTransition("Unscrew PU", "Unscrew PU");
  // Of the three triggered states, this is the only one given a way back to Idle.
  controller->SetExitTransition("Screw In", "Idle");
  return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> ScrewAnimations::Controller() {
  static const std::shared_ptr<const engine::AnimatorController> controller = Build();
  return controller;
}

}  // namespace Brakmor
