#pragma once
// A box tap target, `size` along the object's own axes around `center`,
// turned and scaled with the object.
#include <glm/vec3.hpp>

#include "engine/physics/Collider3D.h"

namespace engine {

class BoxCollider3D : public Cloneable<BoxCollider3D, Collider3D> {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  std::optional<float> Intersect(const Ray& ray) const override;
};

}  // namespace engine
