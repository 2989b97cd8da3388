/*
 * Forwards each call to the physics world, which holds the state. Without a world the setters do
 * nothing, gravity reads as zero, the ignore tests answer false and the overlap queries return
 * empty lists.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

glm::vec2 Physics2D::Gravity() {
  PhysicsWorld* world = PhysicsWorld::Get();
  return world ? world->Gravity() : glm::vec2(0.0f);
}

void Physics2D::SetGravity(glm::vec2 gravity) {
  if (PhysicsWorld* world = PhysicsWorld::Get()) world->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // The world stores whether layers collide, the opposite of ignoring, so the flag is inverted
  // here and again when read back: ignore = true is stored as collide = false.
  if (PhysicsWorld* world = PhysicsWorld::Get()) world->SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* world = PhysicsWorld::Get();
  // The null test comes first, so that without a world no pair counts as ignored.
  return world != nullptr && !world->LayersCollide(layerA, layerB);
}

void Physics2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
  if (PhysicsWorld* world = PhysicsWorld::Get()) world->SetIgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
  PhysicsWorld* world = PhysicsWorld::Get();
  return world != nullptr && world->IsIgnoring(a, b);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, LayerMask mask) {
  PhysicsWorld* world = PhysicsWorld::Get();
  return world ? world->OverlapPoint(point, mask) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 center, float radius, LayerMask mask) {
  PhysicsWorld* world = PhysicsWorld::Get();
  return world ? world->OverlapCircle(center, radius, mask) : std::vector<Collider2D*>{};
}

}  // namespace engine
