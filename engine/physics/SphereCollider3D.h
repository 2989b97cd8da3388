#pragma once
// A sphere tap target around `center` (object coordinates); the largest
// axis of the object's scale sizes it.
#include <glm/vec3.hpp>

#include "engine/physics/Collider3D.h"

namespace engine {

class SphereCollider3D : public Cloneable<SphereCollider3D, Collider3D> {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  std::optional<float> Intersect(const Ray& ray) const override;
};

}  // namespace engine
