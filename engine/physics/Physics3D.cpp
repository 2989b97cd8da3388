/*
 * Finds the nearest tap target on a ray by testing the active colliders one after another, so the
 * cost grows with their number.
 */
#include "engine/physics/Physics3D.h"

#include "engine/objects/GameObject.h"
#include "engine/physics/Collider3D.h"

namespace engine {

bool Physics3D::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
  bool found = false;
  for (Collider3D* c : Collider3D::Active()) {
    if (!LayerInMask(c->GetGameObject().Layer(), mask)) continue;
    const std::optional<float> distance = c->Intersect(ray);
    // An equal distance keeps the earlier hit; with no hit at all, `hit` stays as the caller left
    // it.
    if (!distance || *distance > maxDistance || (found && *distance >= hit.distance)) continue;
    hit = {c, ray.GetPoint(*distance), *distance};
    found = true;
  }
  return found;
}

}  // namespace engine
