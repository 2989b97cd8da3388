#pragma once
// A 3D tap target: a shape that camera rays can hit (screws are tapped
// through one, since in the 2D lists planks always sort in front of them).
// Only ray queries see these shapes; they take no part in 2D physics.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider3D : public Component {
 public:
  Collider3D();
  Collider3D(const Collider3D& other);

  // Distance along the ray to the first point of the shape, if it is hit.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;

  std::uint64_t Serial() const { return serial; }
  // The enabled shapes of active objects, in the order they were made.
  static const std::vector<Collider3D*>& Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t serial;
};

}  // namespace engine
