/*
 * Holds a body's settings and passes them on to its Box2D body while there is one. Settings are
 * stored first, so a change made without a body takes effect when OnEnable leads to AddBody.
 * Velocities and impulses are not stored and are lost without a body, while plain forces gather in
 * totals that PhysicsWorld::Step applies and clears. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <glm/gtc/constants.hpp>

#include "engine/objects/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
constexpr float DEGREES = 180.0f / glm::pi<float>();
}

// Takes over the settings but not the Box2D body or the gathered forces; a copy gets a body of its
// own when enabled.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Cloneable(other),
      bodyType(other.bodyType),
      simulated(other.simulated),
      gravityScale(other.gravityScale),
      linearDrag(other.linearDrag),
      angularDrag(other.angularDrag) {}

void Rigidbody2D::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Get()) world->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  // Current rather than Get, so that a teardown does not make a new world.
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
  bodyType = type;
  if (body != nullptr) body->SetType(PhysicsWorld::ToBox2D(type));
}

void Rigidbody2D::SetSimulated(bool value) {
  simulated = value;
  if (body != nullptr) body->SetEnabled(value);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale = scale;
  if (body != nullptr) body->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
  linearDrag = drag;
  if (body != nullptr) body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag = drag;
  if (body != nullptr) body->SetAngularDamping(drag);
}

float Rigidbody2D::Mass() const {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Sync();  // shapes made since the last step count
  return body != nullptr ? body->GetMass() : 0.0f;
}

glm::vec2 Rigidbody2D::Velocity() const {
  if (body == nullptr) return glm::vec2(0.0f);
  const b2Vec2 v = body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
  if (body != nullptr) body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const { return body != nullptr ? body->GetAngularVelocity() * DEGREES : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (body != nullptr) body->SetAngularVelocity(degreesPerSecond / DEGREES);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  // A force waits for the next step; an impulse changes the velocity at once and wakes the body.
  if (mode == ForceMode2D::Force) {
    totalForce += force;
  } else if (body != nullptr) {
    body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (mode == ForceMode2D::Force) {
    totalTorque += torque;
  } else if (body != nullptr) {
    body->ApplyAngularImpulse(torque, true);
  }
}

glm::vec2 Rigidbody2D::Position() const {
  // With a body this is the pose of the last sync or step, so a transform moved since then does
  // not show yet.
  if (body == nullptr) return glm::vec2(GetTransform().Position());
  const b2Vec2 p = body->GetPosition();
  return {p.x, p.y};
}

// Not wrapped to one turn: a body at 7 radians reads about 401 degrees.
float Rigidbody2D::Rotation() const { return body != nullptr ? body->GetAngle() * DEGREES : 0.0f; }

bool Rigidbody2D::IsAwake() const { return body != nullptr && body->IsAwake(); }

}  // namespace engine
