#include "game/board/ScrewJointBehavior.h"

#include <glm/gtc/quaternion.hpp>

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
  // While it held a screw the body stayed with the screw as the hole moved
  // under it, so its place under the hole drifted: a screw coming in finds
  // it at the hole again.
  GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, GetTransform().LocalPosition().z));
  GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (rb) rb->SetSimulated(true);
  if (joint) joint->SetEnabled(true);
}

void ScrewJointBehavior::DisableSimulation() {
  if (rb) rb->SetSimulated(false);
  if (joint) joint->SetEnabled(false);
}

}  // namespace Brakmor
