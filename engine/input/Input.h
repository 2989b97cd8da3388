#pragma once
// The primary pointer (the mouse, or the first finger on a touch screen).
// Window events and scripted events of headless runs are queued the same
// way and applied at the start of the next frame, so game code sees one
// consistent state per frame. Positions are screen pixels, origin top-left.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type;
  glm::vec2 position;
};

class Input {
 public:
  static void Queue(const PointerEvent& event);
  static void QueueTap(glm::vec2 position) {
    Queue({PointerEvent::Type::Down, position});
    Queue({PointerEvent::Type::Up, position});
  }

  // Pressed during this frame.
  static bool PointerDown();
  // Down at the end of this frame's events.
  static bool PointerHeld();
  // Released during this frame.
  static bool PointerUp();
  static glm::vec2 PointerPosition();
  // Where this frame's press happened (valid when PointerDown()).
  static glm::vec2 PressPosition();
  // This frame's events, in order.
  static const std::vector<PointerEvent>& Events();

  // The engine calls these.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
