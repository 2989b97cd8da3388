/*
 * Projects the sphere's centre onto the ray and compares the squared miss distance with the
 * squared radius.
 */
#include "engine/physics/SphereCollider3D.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/objects/GameObject.h"

namespace engine {

std::optional<float> SphereCollider3D::Intersect(const Ray& ray) const {
  const Transform& t = GetTransform();
  const glm::vec3 c = t.TransformPoint(center);
  const glm::vec3 s = glm::abs(t.LossyScale());
  const float r = radius * std::max({s.x, s.y, s.z});
  const glm::vec3 toCenter = c - ray.origin;
  const float along = glm::dot(toCenter, ray.direction);
  // Pythagoras, valid for a unit-length direction: with toCenter (3, 0, 5) along z, 34 - 25 = 9;
  // radius 5 gives half 4 and a first hit at 1.
  const float d2 = glm::dot(toCenter, toCenter) - along * along;
  if (d2 > r * r) return std::nullopt;
  const float half = std::sqrt(r * r - d2);
  const float first = along - half;
  const float second = along + half;
  if (second < 0.0f) return std::nullopt;
  return first >= 0.0f ? first : 0.0f;  // an origin inside the sphere hits at once
}

}  // namespace engine
