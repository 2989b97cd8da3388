#pragma once
// Ray queries against the 3D tap targets.
#include <limits>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Ray.h"

namespace engine {

class Physics3D {
 public:
  // The nearest target on the ray within maxDistance on the layers of
  // `mask`; ties go to the target made first.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                      LayerMask mask = ALL_LAYERS);
};

}  // namespace engine
