#pragma once
// The base of 2D collision shapes. A collider becomes shapes of the nearest
// active Rigidbody2D on its object or above it; without one it is a static
// shape of its own at its transform. Its layer is its object's layer.
//
// Shapes follow the collider's transform relative to its body (offset, scale
// and turn of child objects included); they are rebuilt before the next step
// or query when that changes.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/objects/Component.h"
#include "engine/physics/ConvexDecomposition.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// One convex piece of a collider in the collider's own coordinates: a circle
// (radius > 0) or a convex counter-clockwise polygon.
struct ColliderPiece {
  glm::vec2 center{0.0f};
  float radius = 0.0f;
  Path2D polygon;
};

class Collider2D : public Component {
 public:
  Collider2D();
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool value);
  glm::vec2 Offset() const { return offset; }
  void SetOffset(glm::vec2 value);
  float Density() const { return density; }
  void SetDensity(float value);
  float Friction() const { return friction; }
  void SetFriction(float value);
  float Bounciness() const { return bounciness; }
  void SetBounciness(float value);

  // The body the collider is attached to, or nullptr (static on its own).
  Rigidbody2D* AttachedRigidbody() const;
  // Whether the world point lies in the collider (false while it is not in
  // the world: disabled, inactive or not simulated).
  bool OverlapPoint(glm::vec2 point) const;

  // Increases with every collider made; orders query results repeatably.
  std::uint64_t Serial() const { return serial; }

  // Marks the shapes for rebuilding (subclasses call it when their
  // geometry changes).
  void ShapeChanged();
  // After its object's layer changed: its contacts are checked against the
  // layer matrix again in the next step.
  void LayerChanged();

  // The convex pieces, built on first use after a shape change and kept, so
  // that re-enabling a pooled collider shapes it again without new work.
  const std::vector<ColliderPiece>& Pieces() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The collider's convex pieces in its own coordinates, offset included.
  virtual void BuildPieces(std::vector<ColliderPiece>& out) const = 0;

 private:
  friend class PhysicsWorld;

  bool isTrigger = false;
  glm::vec2 offset{0.0f};
  float density = 1.0f;
  float friction = 0.4f;
  float bounciness = 0.0f;
  std::uint64_t serial;

  // World state, owned by PhysicsWorld.
  b2Body* body = nullptr;     // the body carrying the fixtures
  b2Body* ownBody = nullptr;  // a static body of its own when no Rigidbody2D holds it
  Rigidbody2D* attached = nullptr;
  std::vector<b2Fixture*> fixtures;
  bool inWorld = false;
  bool dirty = true;
  mutable std::vector<ColliderPiece> pieces;  // copies build their own
  mutable bool piecesStale = true;
  std::uint64_t seenVersion = 0;
  float builtPose[6] = {1, 0, 0, 1, 0, 0};  // collider-to-body affine map the fixtures were built with
};

}  // namespace engine
