#pragma once
// The handle of one playing particle effect: where it is and how it is turned.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Brakmor {

class ParticleCase {
 public:
  ParticleCase& SetPosition(const glm::vec3& value) {
    position = value;
    return *this;
  }
  ParticleCase& SetRotation(const glm::quat& value) {
    rotation = value;
    return *this;
  }
  const glm::vec3& Position() const { return position; }
  const glm::quat& Rotation() const { return rotation; }

 private:
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Brakmor
