#pragma once
// The anchor of one plank hole: a kinematic body that stays where the screw
// is while the hole is occupied, and a hinge that pins the plank to it and
// lets the plank turn about it. Both are simulated exactly while a screw
// occupies the hole.
#include "engine/objects/Component.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Brakmor {

class ScrewJointBehavior : public engine::Cloneable<ScrewJointBehavior> {
 public:
  ScrewJointBehavior() = default;
  // A copy finds its own parts again.
  ScrewJointBehavior(const ScrewJointBehavior& other) : Cloneable(other) {}

  // Fetches the anchor body and the joint from this object, each only if not set.
  void Init();
  void SetConnectedBody(engine::Rigidbody2D* body);
  void EnableSimulation();
  void DisableSimulation();

  engine::Rigidbody2D* Rigidbody() const { return rb; }
  engine::HingeJoint2D* Joint() const { return joint; }

 private:
  engine::Rigidbody2D* rb = nullptr;
  engine::HingeJoint2D* joint = nullptr;
};

}  // namespace Brakmor
