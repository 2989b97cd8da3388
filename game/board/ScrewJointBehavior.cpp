#include "game/board/ScrewJointBehavior.h"

#include "engine/objects/GameObject.h"

namespace Brakmor {

void ScrewJointBehavior::Init() {
  if (rb == nullptr) rb = GetComponent<engine::Rigidbody2D>();
  if (joint == nullptr) joint = GetComponent<engine::HingeJoint2D>();
}

void ScrewJointBehavior::SetConnectedBody(engine::Rigidbody2D* body) {
  if (joint) joint->SetConnectedBody(body);
}

void ScrewJointBehavior::EnableSimulation() {
  if (rb) rb->SetSimulated(true);
  if (joint) joint->SetEnabled(true);
}

void ScrewJointBehavior::DisableSimulation() {
  if (rb) rb->SetSimulated(false);
  if (joint) joint->SetEnabled(false);
}

}  // namespace Brakmor
