#pragma once
// Callbacks for raw pointer events on an object, for controls that are not
// buttons (a tap on the message bar dismisses it).
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick };

class EventTrigger : public Cloneable<EventTrigger>, public PointerHandler {
 public:
  using Callback = Event<const PointerEventData&>;

  // The callback of that trigger type; handlers added to it run on the event.
  Callback& On(EventTriggerType type) { return callbacks[static_cast<int>(type)]; }
  EventToken AddListener(EventTriggerType type, Callback::Handler handler) { return On(type).Add(std::move(handler)); }

  bool WantsPress() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override { On(EventTriggerType::PointerDown).Invoke(e); }
  void OnPointerUp(const PointerEventData& e) override { On(EventTriggerType::PointerUp).Invoke(e); }
  void OnPointerClick(const PointerEventData& e) override { On(EventTriggerType::PointerClick).Invoke(e); }

 private:
  Callback callbacks[3];
};

}  // namespace engine
