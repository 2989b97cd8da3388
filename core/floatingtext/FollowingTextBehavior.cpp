/*
 * Keeps a text at a fixed offset from another object and scales it up on activation. Activate
 * places it at once, then LateUpdate repeats the placement until Unload or the target's
 * destruction, after which the text stays where it was.
 */
#include "core/floatingtext/FollowingTextBehavior.h"

#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

void FollowingTextBehavior::Awake() { defaultScale = GetTransform().LocalScale(); }

void FollowingTextBehavior::Activate(engine::Transform& follow, glm::vec3 offset) {
  followTransform = &follow.GetGameObject();
  followOffset = offset;
  GetTransform().SetPosition(follow.Position() + offset);
  TweenExtensions::KillActive(scaleTween);
  GetTransform().SetLocalScale(glm::vec3(0.0f));
  engine::Weak<FollowingTextBehavior> self = this;
  scaleTween = Tween::DoFloat(0.0f, 1.0f, scaleTime, [self](float t) {
    if (FollowingTextBehavior* text = self.Get()) {
      text->GetTransform().SetLocalScale(text->defaultScale * text->scaleAnimationCurve.Evaluate(t));
    }
  });
  // With no tween to run the steps, the text would stay at scale zero, so it takes the curve's end
  // value directly.
  if (scaleTween == nullptr) GetTransform().SetLocalScale(defaultScale * scaleAnimationCurve.Evaluate(1.0f));
}

void FollowingTextBehavior::Unload() { followTransform.Reset(); }

void FollowingTextBehavior::LateUpdate() {
  if (const engine::GameObject* target = followTransform.Get()) {
    GetTransform().SetPosition(target->GetTransform().Position() + followOffset);
  }
}

// The target is kept, so following resumes if the object is enabled again.
void FollowingTextBehavior::OnDisable() { TweenExtensions::KillActive(scaleTween); }

}  // namespace Brakmor
