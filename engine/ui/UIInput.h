#pragma once
// What the game asks of the user interface about the pointer, so a tap on
// a button does not also land on the board beneath it.
#include <glm/glm.hpp>

namespace engine {

class UIInput {
 public:
  // The pointer's current position is over a graphic that takes the pointer.
  static bool IsPointerOverUI();
  static bool IsPointerOverUI(glm::vec2 screenPosition);
};

}  // namespace engine
