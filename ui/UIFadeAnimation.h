#pragma once
// Fades a panel in or out through its canvas group, in real time (panels
// fade while the game is paused). Made from the group itself, or from any
// object or component, whose object's group is used (added if missing).
#include "core/common/SimpleCallback.h"
#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/CanvasGroup.h"

namespace Brakmor {

class UIFadeAnimation {
 public:
  explicit UIFadeAnimation(engine::CanvasGroup* canvasGroup) : fadeCanvasGroup(canvasGroup) {}
  explicit UIFadeAnimation(engine::GameObject& object);
  explicit UIFadeAnimation(engine::Component& component) : UIFadeAnimation(component.GetGameObject()) {}

  // Alpha 0 -> 1 over `duration` seconds after `delay` (at once: alpha 1).
  void Show(float duration, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});
  // Alpha 1 -> 0 the same way.
  void Hide(float duration, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});

  engine::CanvasGroup* CanvasGroup() const { return fadeCanvasGroup.Get(); }

 private:
  void Fade(float from, float to, float duration, float delay, bool immediately, SimpleCallback onCompleted);

  engine::Weak<engine::CanvasGroup> fadeCanvasGroup;
  TweenCaseRef fadeTweenCase;
};

}  // namespace Brakmor
