#include "ui/LoadingSpinner.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace Brakmor {

void LoadingSpinner::Update() {
  engine::Transform& t = GetTransform();
  glm::vec3 angles = t.LocalEulerAngles();
  // Kept within one turn, so a long stall never loses precision.
  angles.z = std::fmod(angles.z + degreesPerSecond * engine::Time::UnscaledDeltaTime(), 360.0f);
  t.SetLocalEulerAngles(angles);
}

}  // namespace Brakmor
