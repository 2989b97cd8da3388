#include "ui/game/StageCompleteAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/game/StageCompletePopup.h"

namespace Brakmor {
namespace {

using engine::Interpolation;
using engine::Vector3Keyframe;
using A = StageCompleteAnimation;

std::shared_ptr<const engine::AnimatorController> Build() {
  auto clip = std::make_shared<engine::AnimationClip>(A::STATE, A::LENGTH);
  const float lift = A::MAX_FADE_TIME + A::COVERED_AFTER_SWAP;
  clip->AddFloat("",
                 {{0.0f, 0.0f}, {A::FADE_IN_DURATION, 1.0f}, {lift, 1.0f}, {A::LENGTH, 0.0f}},
                 [](engine::GameObject& cover, float alpha) {
                   if (auto* group = cover.GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
                 },
                 Interpolation::Smooth);
  // The card rises from a little under its size, overshoots and settles,
  // then sinks back a touch as the cover lifts.
  const glm::vec3 one(1.0f);
  clip->AddLocalScale("Card",
                      {{0.0f, one * 0.72f}, {0.3f, one * 1.08f}, {0.45f, one}, {lift, one}, {A::LENGTH, one * 0.94f}},
                      Interpolation::Smooth);
  // The check badge follows the card in: nothing, a pop past its size with
  // a quarter turn undone, and rest.
  clip->AddLocalScale("Card/Badge", {{0.0f, glm::vec3(0.0f)}, {0.18f, glm::vec3(0.0f)}, {0.42f, one * 1.25f}, {0.58f, one}},
                      Interpolation::Smooth);
  clip->AddLocalEulerZ("Card/Badge", {{0.0f, -90.0f}, {0.18f, -90.0f}, {0.5f, 8.0f}, {0.62f, 0.0f}}, Interpolation::Smooth);
  clip->AddEvent(A::MAX_FADE_TIME, [](engine::GameObject& overlay) {
    if (auto* popup = overlay.GetComponent<StageCompletePopup>()) popup->OnMaxFade();
  });
  clip->AddEndEvent([](engine::GameObject& overlay) {
    if (auto* popup = overlay.GetComponent<StageCompletePopup>()) popup->OnFadeDone();
  });
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(A::STATE, clip);
  return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> StageCompleteAnimation::Controller() {
  static const std::shared_ptr<const engine::AnimatorController> controller = Build();
  return controller;
}

}  // namespace Brakmor
