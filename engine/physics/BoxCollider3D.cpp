#include "engine/physics/BoxCollider3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/objects/GameObject.h"

namespace engine {

std::optional<float> BoxCollider3D::Intersect(const Ray& ray) const {
  // Slab test in the object's coordinates; the hit is measured back in the world.
  const Transform& t = GetTransform();
  const glm::vec3 origin = t.InverseTransformPoint(ray.origin);
  const glm::vec3 ahead = t.InverseTransformPoint(ray.origin + ray.direction);
  const glm::vec3 dir = ahead - origin;
  const glm::vec3 lo = center - size * 0.5f;
  const glm::vec3 hi = center + size * 0.5f;
  float enter = 0.0f;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(dir[axis]) < 1e-12f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
      continue;
    }
    float a = (lo[axis] - origin[axis]) / dir[axis];
    float b = (hi[axis] - origin[axis]) / dir[axis];
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    if (enter > leave) return std::nullopt;
  }
  // `enter` is in units of `dir`, which is one world unit of the ray long.
  return enter;
}

}  // namespace engine
