#pragma once
// A 2D rigid body. It exists in the physics world while the component is
// active and enabled; colliders on its object and below it (down to the next
// body) become its shapes.
//
// Pose: a dynamic or kinematic body writes its position and turn into the
// transform after each step (z is kept). Whenever the transform is moved by
// anything else (game code, a parent), the body is moved there before the
// next step. Units: board units, seconds, degrees; torque in units of
// mass × length² / s².
#include <glm/vec2.hpp>

#include "engine/objects/Component.h"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Cloneable<Rigidbody2D> {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other);

  BodyType GetBodyType() const { return bodyType; }
  void SetBodyType(BodyType type);
  // A body that is not simulated takes no part in collisions, joints or queries.
  bool Simulated() const { return simulated; }
  void SetSimulated(bool value);
  float GravityScale() const { return gravityScale; }
  void SetGravityScale(float scale);
  float LinearDrag() const { return linearDrag; }
  void SetLinearDrag(float drag);
  float AngularDrag() const { return angularDrag; }
  void SetAngularDrag(float drag);
  // From the density and area of the attached colliders.
  float Mass() const;

  glm::vec2 Velocity() const;
  void SetVelocity(glm::vec2 velocity);
  float AngularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);

  // Force mode acts during the next step; impulse mode changes velocity now.
  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // What force mode has gathered for the next step.
  glm::vec2 TotalForce() const { return totalForce; }
  void SetTotalForce(glm::vec2 force) { totalForce = force; }
  float TotalTorque() const { return totalTorque; }
  void SetTotalTorque(float torque) { totalTorque = torque; }

  // The body's pose in the world (the transform's between steps).
  glm::vec2 Position() const;
  float Rotation() const;  // degrees

  bool IsAwake() const;

  b2Body* Body() const { return body; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  BodyType bodyType = BodyType::Dynamic;
  bool simulated = true;
  float gravityScale = 1.0f;
  float linearDrag = 0.0f;
  float angularDrag = 0.05f;
  glm::vec2 totalForce{0.0f};
  float totalTorque = 0.0f;

  b2Body* body = nullptr;
  std::uint64_t syncedVersion = 0;  // transform version the body last agreed with
};

}  // namespace engine
