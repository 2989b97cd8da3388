#pragma once
// Turns its object steadily about the screen axis in real time, so a
// loading indicator keeps moving while the game is paused.
#include "engine/objects/Component.h"

namespace Brakmor {

class LoadingSpinner final : public engine::Cloneable<LoadingSpinner> {
 public:
  float degreesPerSecond = -270.0f;  // clockwise

 protected:
  void Update() override;
};

}  // namespace Brakmor
