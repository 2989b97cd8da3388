/*
 * Keeps the settings of a hinge and registers it with the physics world while enabled. Each setter
 * stores its value and then drops the present joint, since that was made with the old values.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/objects/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// The joint pointer is left null: the joint belongs to the original, and two hinges must not share
// it.
HingeJoint2D::HingeJoint2D(const HingeJoint2D& other)
    : Cloneable(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      connectedAnchor(other.connectedAnchor),
      autoConfigure(other.autoConfigure) {}

void HingeJoint2D::OnCloned(const CloneMap& map) {
  // A connection inside the copied hierarchy points at the copy.
  if (Rigidbody2D* original = connectedBody.Get()) {
    // A body outside the copied hierarchy has no copy in the map, so the connection stays with the
    // original.
    if (Rigidbody2D* copy = map.MapAs(original)) connectedBody = copy;
  }
}

void HingeJoint2D::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Get()) world->AddJoint(*this);
}

void HingeJoint2D::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveJoint(*this);
}

void HingeJoint2D::Rebuild() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->DropJoint(*this);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody = body;
  Rebuild();
}

void HingeJoint2D::SetAnchor(glm::vec2 value) {
  anchor = value;
  Rebuild();
}

void HingeJoint2D::SetConnectedAnchor(glm::vec2 value) {
  connectedAnchor = value;
  Rebuild();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool value) {
  autoConfigure = value;
  Rebuild();
}

bool HingeJoint2D::IsConnected() const {
  // Syncing first lets the answer reflect changes made since the last step.
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Sync();
  return joint != nullptr;
}

}  // namespace engine
