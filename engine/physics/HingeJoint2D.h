#pragma once
// A hinge (revolute joint) between the Rigidbody2D on this object and a
// connected body: both keep the anchor point in common and turn freely about
// it. The joint exists while the component is enabled and active and both
// bodies are in the world; the bodies of a joint do not collide with each
// other.
#include <glm/vec2.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"

class b2Joint;

namespace engine {

class Rigidbody2D;

class HingeJoint2D : public Cloneable<HingeJoint2D> {
 public:
  HingeJoint2D() = default;
  HingeJoint2D(const HingeJoint2D& other);

  Rigidbody2D* ConnectedBody() const { return connectedBody.Get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // The pivot in this object's own coordinates.
  glm::vec2 Anchor() const { return anchor; }
  void SetAnchor(glm::vec2 value);
  // The pivot in the connected object's coordinates. With automatic
  // configuration (the default) it is taken from where the anchor lies when
  // the joint is made.
  glm::vec2 ConnectedAnchor() const { return connectedAnchor; }
  void SetConnectedAnchor(glm::vec2 value);
  bool AutoConfigureConnectedAnchor() const { return autoConfigure; }
  void SetAutoConfigureConnectedAnchor(bool value);

  // Whether the joint currently acts (both bodies present).
  bool IsConnected() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  friend class PhysicsWorld;
  void Rebuild();

  Weak<Rigidbody2D> connectedBody;
  glm::vec2 anchor{0.0f};
  glm::vec2 connectedAnchor{0.0f};
  bool autoConfigure = true;

  b2Joint* joint = nullptr;
};

}  // namespace engine
