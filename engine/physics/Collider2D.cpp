/*
 * Keeps a collider's settings and carries changes to the physics world in two ways. Trigger,
 * density, friction and bounciness go straight to the live fixtures, while offset and geometry
 * changes only mark the shapes stale. Enabling and disabling add and remove the collider, and the
 * queries sync the world first so that they answer for its present state.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
std::uint64_t nextSerial = 1;
}

Collider2D::Collider2D() : serial(nextSerial++) {}

// Fixtures, body and cached pieces are not copied, so a copy starts outside the world with a
// serial of its own.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger(other.isTrigger),
      offset(other.offset),
      density(other.density),
      friction(other.friction),
      bounciness(other.bounciness),
      serial(nextSerial++) {}

Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Get()) world->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveCollider(*this);
}

void Collider2D::ShapeChanged() {
  dirty = true;
  piecesStale = true;
}

void Collider2D::LayerChanged() {
  for (b2Fixture* f : fixtures) f->Refilter();
}

const std::vector<ColliderPiece>& Collider2D::Pieces() const {
  if (piecesStale) {
    // BuildPieces appends, so the old pieces must go first.
    pieces.clear();
    BuildPieces(pieces);
    piecesStale = false;
  }
  return pieces;
}

void Collider2D::SetIsTrigger(bool value) {
  isTrigger = value;
  for (b2Fixture* f : fixtures) f->SetSensor(value);
}

void Collider2D::SetOffset(glm::vec2 value) {
  offset = value;
  ShapeChanged();
}

void Collider2D::SetDensity(float value) {
  density = value;
  for (b2Fixture* f : fixtures) f->SetDensity(value);
  // Box2D keeps a body's old mass after a density change until it is told to recompute it.
  if (body != nullptr) body->ResetMassData();
}

void Collider2D::SetFriction(float value) {
  friction = value;
  for (b2Fixture* f : fixtures) f->SetFriction(value);
}

void Collider2D::SetBounciness(float value) {
  bounciness = value;
  for (b2Fixture* f : fixtures) f->SetRestitution(value);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Sync();
  return attached;
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Sync();
  if (body == nullptr || !body->IsEnabled()) return false;
  for (const b2Fixture* f : fixtures) {
    if (f->TestPoint({point.x, point.y})) return true;
  }
  return false;
}

}  // namespace engine
