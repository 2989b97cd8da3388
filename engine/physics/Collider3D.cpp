/*
 * Keeps one list of the enabled colliders, sorted by serial, which Active hands out by reference.
 */
#include "engine/physics/Collider3D.h"

#include <algorithm>

namespace engine {
namespace {

std::uint64_t nextCollider3DSerial = 1;

std::vector<Collider3D*>& registry() {
  static std::vector<Collider3D*> list;
  return list;
}

}  // namespace

Collider3D::Collider3D() : serial(nextCollider3DSerial++) {}
// A copy takes its own serial, so no two colliders tie in the order.
Collider3D::Collider3D(const Collider3D& other) : Component(other), serial(nextCollider3DSerial++) {}

const std::vector<Collider3D*>& Collider3D::Active() { return registry(); }

void Collider3D::OnEnable() {
  auto& list = registry();
  // A collider enabled again returns to its place by age, not to the end.
  list.insert(std::upper_bound(list.begin(), list.end(), this,
                               [](const Collider3D* a, const Collider3D* b) { return a->serial < b->serial; }),
              this);
}

void Collider3D::OnDisable() { std::erase(registry(), this); }

}  // namespace engine
