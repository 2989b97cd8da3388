/*
 * Collects pointer events in one list and, in BeginFrame, turns them into the state the getters
 * report until the next call. Down and up last one frame, while held and the positions carry over.
 */
#include "engine/input/Input.h"

namespace engine {
namespace {

struct State {
  std::vector<PointerEvent> queued;
  std::vector<PointerEvent> frame;
  bool down = false;
  bool held = false;
  bool up = false;
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void Input::Queue(const PointerEvent& event) { state().queued.push_back(event); }

bool Input::PointerDown() { return state().down; }
bool Input::PointerHeld() { return state().held; }
bool Input::PointerUp() { return state().up; }
glm::vec2 Input::PointerPosition() { return state().position; }
glm::vec2 Input::PressPosition() { return state().pressPosition; }
const std::vector<PointerEvent>& Input::Events() { return state().frame; }

void Input::BeginFrame() {
  State& s = state();
  // Swapping reuses both buffers; the clear then drops the previous frame's events.
  s.frame.swap(s.queued);
  s.queued.clear();
  s.down = false;
  s.up = false;
  for (const PointerEvent& e : s.frame) {
    s.position = e.position;
    switch (e.type) {
      case PointerEvent::Type::Down:
        // With several presses in one frame, the first one's position is kept.
        if (!s.down) s.pressPosition = e.position;
        s.down = true;
        s.held = true;
        break;
      case PointerEvent::Type::Up:
        // A press and release in the same frame report both down and up, with held false.
        s.up = s.held || s.down;
        s.held = false;
        break;
      case PointerEvent::Type::Move: break;
    }
  }
}

void Input::Reset() { state() = State{}; }

}  // namespace engine
