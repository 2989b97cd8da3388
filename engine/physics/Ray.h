#pragma once
// A half-line in world space, and what a ray query reports.
#include <glm/vec3.hpp>

namespace engine {

class Collider3D;

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  Collider3D* collider = nullptr;
  glm::vec3 point{0.0f};
  float distance = 0.0f;  // world units from the ray's origin
};

}  // namespace engine
