#pragma once
// The buttons a player could press right now: active, enabled and
// interactable, on canvases that are switched on, in the order of the
// scenes' hierarchies (the persistent scene's last). A scripted run taps
// them by name and the state dump lists them. A button another page lies
// over is listed too, as not reachable: a tap at its centre lands on what
// covers it.
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Button;

struct ActiveButton {
  Button* button = nullptr;
  std::string name;   // the button object's name
  std::string label;  // the text of the first label below it, "" without one
  Rect screenRect;    // screen pixels, origin top-left
  // Whether a tap at the centre of screenRect reaches this button.
  bool reachable = false;
};

std::vector<ActiveButton> ActiveButtons();

}  // namespace engine
