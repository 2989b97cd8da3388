#pragma once
// Anything on the board that can be tapped. Position's z orders objects
// front to back in hit testing (smaller is nearer the viewer): board 1.0,
// board holes 0.9, screws 0, a plank of layer L -0.01 × (L + 1), plank holes
// 0.005 in front of their plank.
#include <glm/glm.hpp>

namespace Brakmor {

class IClickableObject {
 public:
  virtual ~IClickableObject() = default;
  virtual void OnObjectClicked(glm::vec3 clickPosition) = 0;
  // World position.
  virtual glm::vec3 Position() const = 0;
};

}  // namespace Brakmor
