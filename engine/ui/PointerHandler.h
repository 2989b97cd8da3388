#pragma once
// What a user-interface component implements to receive the pointer.
// A press goes to the nearest handler that WantsPress() on the path from the
// graphic under the pointer up to its canvas; a drag to the nearest that
// WantsDrag(). Once the pointer travels past the drag threshold the press
// is released without a click and the drag begins.
#include <glm/glm.hpp>

namespace engine {

struct PointerEventData {
  // Screen pixels, origin top-left.
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
  // Movement since the previous pointer event, screen pixels.
  glm::vec2 delta{0.0f};
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool WantsPress() const { return false; }
  virtual bool WantsDrag() const { return false; }
  virtual void OnPointerDown(const PointerEventData& /*event*/) {}
  // Also sent when a drag takes the pointer over.
  virtual void OnPointerUp(const PointerEventData& /*event*/) {}
  // A release over the same handler that took the press, without a drag.
  virtual void OnPointerClick(const PointerEventData& /*event*/) {}
  virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
  virtual void OnDrag(const PointerEventData& /*event*/) {}
  virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

}  // namespace engine
