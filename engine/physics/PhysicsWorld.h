#pragma once
// The 2D physics world of the running engine, on Box2D. It is made on first
// use and lives as long as the engine: it hooks its step into the engine's
// fixed step (Phase::PhysicsStep, with the current step length) and hands
// out trigger notices at Phase::PhysicsNotices.
//
// Before every step and every query the world catches up with the scene
// (Sync): new and changed colliders get their shapes, moved transforms move
// their bodies, and joints whose bodies are both present are made. A step
// applies the forces gathered on the bodies, advances Box2D and writes the
// dynamic and kinematic bodies' poses into their transforms. Given the same
// calls, two runs step alike.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>
#include <glm/vec2.hpp>

#include "engine/objects/ObjectId.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

class Collider2D;
class Engine;
class HingeJoint2D;

class PhysicsWorld {
 public:
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the running engine, made when first asked for; nullptr
  // without an engine.
  static PhysicsWorld* Get();
  // The world if it exists, without making one.
  static PhysicsWorld* Current();

  void Step(float seconds);
  void DeliverNotices();
  void Sync();

  glm::vec2 Gravity() const;
  void SetGravity(glm::vec2 gravity);

  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;
  // Ignoring holds until it is switched off or either collider is disabled.
  void SetIgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
  bool IsIgnoring(const Collider2D& a, const Collider2D& b) const;

  // Colliders in the world containing the point / overlapping the disc, on
  // the layers of `mask`, each once, in creation order.
  std::vector<Collider2D*> OverlapPoint(glm::vec2 point, LayerMask mask);
  std::vector<Collider2D*> OverlapCircle(glm::vec2 center, float radius, LayerMask mask);

  // Components call these from their lifecycle.
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void AddJoint(HingeJoint2D& joint);
  void RemoveJoint(HingeJoint2D& joint);
  // Destroys the Box2D joint; it is made again at the next sync.
  void DropJoint(HingeJoint2D& joint);

  static b2BodyType ToBox2D(BodyType type);

 private:
  PhysicsWorld();

  class Filter : public b2ContactFilter {
   public:
    explicit Filter(PhysicsWorld& world) : world(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

   private:
    PhysicsWorld& world;
  };
  class Listener : public b2ContactListener {
   public:
    explicit Listener(PhysicsWorld& world) : world(world) {}
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

   private:
    PhysicsWorld& world;
  };
  struct TriggerNotice {
    bool enter;
    Weak<Collider2D> trigger;
    Weak<Collider2D> other;
  };

  static std::uint64_t PairKey(std::uint64_t a, std::uint64_t b);
  void OnTouch(b2Fixture* trigger, b2Fixture* other, bool begin);
  void RebuildCollider(Collider2D& collider);
  void DropFixtures(Collider2D& collider);
  static void WakeTouching(b2Body& body);
  void EnsureJoint(HingeJoint2D& joint);
  void RefilterAll();

  b2World world;
  Filter filter{*this};
  Listener listener{*this};
  LayerMask layerCollides[LAYER_COUNT];
  // PairKey of collider serials, ascending. A sorted list rather than a hash
  // set: stages switch hundreds of pairs on and off, and the list keeps its
  // room from stage to stage instead of allocating a node per pair.
  std::vector<std::uint64_t> ignoredPairs;
  std::unordered_map<std::uint64_t, int> touching;  // PairKey(trigger, other) -> touching pieces
  std::vector<TriggerNotice> notices;
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::vector<HingeJoint2D*> joints;
  std::vector<b2Vec2> scratchPoints;  // one piece's corners while shaping a collider
  bool stepping = false;
};

}  // namespace engine
