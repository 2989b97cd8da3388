#pragma once
// Small conveniences over the toolkit's controls.
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"

namespace Brakmor {

class UIExtensions {
 public:
  // Presses the button as a finger would, from code (tutorials): it shows
  // pressed at once, clicks on the next frame and lets go 0.2 s later.
  static void ClickButton(engine::Button& button);
  // Adds a handler of that trigger type to the object's event trigger
  // (added when it has none); answers the handler's token.
  static engine::EventToken AddEvent(engine::GameObject& object, engine::EventTriggerType type,
                                     engine::EventTrigger::Callback::Handler callback);
  static engine::EventToken AddEvent(engine::Component& component, engine::EventTriggerType type,
                                     engine::EventTrigger::Callback::Handler callback);
  // Shows or hides the object of a part, when the part is still there.
  template <class T>
  static void SetShown(const engine::Weak<T>& part, bool shown) {
    if (T* p = part.Get()) p->GetGameObject().SetActive(shown);
  }
};

}  // namespace Brakmor
