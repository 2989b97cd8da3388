/*
 * Plays a button press from code and attaches event handlers to objects, creating the event
 * trigger on demand.
 */
#include "ui/UIExtensions.h"

#include "core/tween/Tween.h"

namespace Brakmor {

void UIExtensions::ClickButton(engine::Button& button) {
  constexpr float RELEASE_DELAY = 0.2f;  // seconds the button shows pressed
  // The click and the release run later, when the button may be gone; through the weak handle they
  // then do nothing.
  const engine::Weak<engine::Button> handle(&button);
  button.OnPointerDown({});
  Tween::NextFrame([handle] {
    if (engine::Button* b = handle.Get()) b->OnPointerClick({});
  });
  Tween::DelayedCall(RELEASE_DELAY, [handle] {
    if (engine::Button* b = handle.Get()) b->OnPointerUp({});
  });
}

engine::EventToken UIExtensions::AddEvent(engine::GameObject& object, engine::EventTriggerType type,
                                          engine::EventTrigger::Callback::Handler callback) {
  // An existing trigger is reused, so handlers of different types on one object share a single
  // component.
  engine::EventTrigger* trigger = object.GetComponent<engine::EventTrigger>();
  if (trigger == nullptr) trigger = &object.AddComponent<engine::EventTrigger>();
  return trigger->AddListener(type, std::move(callback));
}

engine::EventToken UIExtensions::AddEvent(engine::Component& component, engine::EventTriggerType type,
                                          engine::EventTrigger::Callback::Handler callback) {
  return AddEvent(component.GetGameObject(), type, std::move(callback));
}

}  // namespace Brakmor
