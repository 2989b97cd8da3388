/*
 * Keeps a Box2D world and the scene's transforms in step, in both directions. Components are put
 * on lists here, and Sync turns them into bodies, fixtures and joints before Step applies forces,
 * advances Box2D and writes poses back. Transform versions tell the two directions apart: Sync
 * acts on a version it has not seen, and Step records the versions after its own writes so that
 * these do not count as moves. Contact callbacks come from inside Box2D, so they just count
 * touches and queue notices, which DeliverNotices hands out later, when receivers may change the
 * scene.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/TriggerReceiver2D.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Set by the constructor; a dying world clears it only if it still points to that world, so a
// newer one is not lost.
PhysicsWorld* current = nullptr;

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Moves below these (board units, radians) are not written to transforms.
constexpr float STILL_DISTANCE = 1e-5f;
constexpr float STILL_ANGLE = 1e-5f;

// RebuildCollider stores the collider's address in the fixture, so the fixtures have to go before
// their collider does.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The planar pose (position, turn about z in radians) of a transform.
void PlanarPose(const Transform& t, b2Vec2& position, float& angle) {
  const glm::mat4& m = t.LocalToWorld();
  position.Set(m[3][0], m[3][1]);
  // m[0] is the image of the x axis, so its length, the scale, drops out of the angle. A mirror
  // with x scale -1 and no turn gives (-1, 0) and so an angle of pi.
  angle = std::atan2(m[0][1], m[0][0]);
}

// The affine map from the collider's coordinates into its body's, as
// {a, b, c, d, tx, ty}: x' = a x + c y + tx, y' = b x + d y + ty.
void ColliderToBody(const Transform& collider, const Transform& bodyTransform, float out[6]) {
  b2Vec2 position;
  float angle = 0.0f;
  PlanarPose(bodyTransform, position, angle);
  const glm::mat4 bodyPose =
      glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(position.x, position.y, 0.0f)), angle,
                  glm::vec3(0.0f, 0.0f, 1.0f));
  // The body pose has no scale, so the scale stays in this map and ends up in the fixtures: a
  // collider of scale 2 on its own body gives {2, 0, 0, 2, 0, 0}.
  const glm::mat4 m = glm::inverse(bodyPose) * collider.LocalToWorld();
  out[0] = m[0][0];
  out[1] = m[0][1];
  out[2] = m[1][0];
  out[3] = m[1][1];
  out[4] = m[3][0];
  out[5] = m[3][1];
}

bool SamePose(const float a[6], const float b[6]) {
  for (int i = 0; i < 6; ++i) {
    // The tolerance takes up rounding from the inverse and the product; an exact compare would
    // rebuild fixtures that merely travelled with their body.
    if (std::fabs(a[i] - b[i]) > 1e-4f) return false;
  }
  return true;
}

b2Vec2 Apply(const float m[6], glm::vec2 p) { return {m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]}; }

// Box2D refuses slivers: a piece needs distinct corners and some area.
bool UsablePolygon(const std::vector<b2Vec2>& points) {
  if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  for (size_t i = 0; i < points.size(); ++i) {
    for (size_t j = i + 1; j < points.size(); ++j) {
      // Box2D welds corners closer than half its linear slop, which could leave fewer than the
      // three it needs.
      if (b2DistanceSquared(points[i], points[j]) < 0.5f * b2_linearSlop * 0.5f * b2_linearSlop) return false;
    }
  }
  // The cross products add up to twice the signed area: the unit square from (0, 0)
  // counterclockwise gives 2. Either winding passes, because the sign is dropped below.
  float area = 0.0f;
  for (size_t i = 0; i < points.size(); ++i) area += b2Cross(points[i], points[(i + 1) % points.size()]);
  return std::fabs(area) > 1e-6f;
}

// Keeps the order of the rest, on which the order of syncing and force application rests.
template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
  std::erase(list, value);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world({0.0f, -9.81f}) {
  // Until SetLayerCollision says otherwise, every layer collides with every layer.
  for (LayerMask& m : layerCollides) m = ALL_LAYERS;
  world.SetContactFilter(&filter);
  world.SetContactListener(&listener);
  current = this;
}

// Clearing the pointers also lets a component that outlives this world join a later one: AddBody
// passes over a body that is still set, AddCollider a collider still marked inWorld.
PhysicsWorld::~PhysicsWorld() {
  // Components still holding Box2D objects forget them; b2World frees them.
  for (Rigidbody2D* b : bodies) b->body = nullptr;
  for (Collider2D* c : colliders) {
    c->body = nullptr;
    c->ownBody = nullptr;
    c->attached = nullptr;
    c->fixtures.clear();
    c->inWorld = false;
  }
  for (HingeJoint2D* j : joints) j->joint = nullptr;
  // Members are destroyed in reverse order, the listener before the world, so Box2D must let go of
  // it first.
  world.SetContactListener(nullptr);
  if (current == this) current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return current; }

PhysicsWorld* PhysicsWorld::Get() {
  if (current != nullptr) return current;
  Engine* engine = Engine::Current();
  if (engine == nullptr) return nullptr;
  // The engine's hooks own the world, so it goes when the engine goes (after
  // every component has been torn down).
  std::shared_ptr<PhysicsWorld> world(new PhysicsWorld());
  engine->AddHook(Phase::PhysicsStep, [world] { world->Step(Time::FixedDeltaTime()); });
  engine->AddHook(Phase::PhysicsNotices, [world] { world->DeliverNotices(); });
  return world.get();
}

b2BodyType PhysicsWorld::ToBox2D(BodyType type) {
  switch (type) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  // Reached only by a value outside the enum.
  return b2_dynamicBody;
}

// Puts the smaller serial in the upper half so that both argument orders give one key: 7 and 3 as
// well as 3 and 7 give 0x0000000300000007. Keys are unique as long as serials fit in 32 bits.
std::uint64_t PhysicsWorld::PairKey(std::uint64_t a, std::uint64_t b) {
  if (a > b) std::swap(a, b);
  return (a << 32) ^ b;
}

// ---- settings -----------------------------------------------------------------

glm::vec2 PhysicsWorld::Gravity() const {
  const b2Vec2 g = world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(glm::vec2 gravity) { world.SetGravity({gravity.x, gravity.y}); }

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerA >= LAYER_COUNT || layerB < 0 || layerB >= LAYER_COUNT) {
    Log::Error(Format("[Physics]: there is no layer pair {0}, {1}", layerA, layerB));
    return;
  }
  // Both rows are written so that the table stays symmetric: for layers 2 and 5, bit 5 changes in
  // row 2 and bit 2 in row 5.
  const LayerMask bitA = LayerMask{1} << layerA, bitB = LayerMask{1} << layerB;
  if (collide) {
    layerCollides[layerA] |= bitB;
    layerCollides[layerB] |= bitA;
  } else {
    layerCollides[layerA] &= ~bitB;
    layerCollides[layerB] &= ~bitA;
  }
  RefilterAll();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
  if (layerA < 0 || layerA >= LAYER_COUNT) return false;
  // layerB needs no check of its own, since LayerInMask answers false for a layer out of range;
  // layerA does, because it indexes the table.
  return LayerInMask(layerB, layerCollides[layerA]);
}

void PhysicsWorld::SetIgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
  const std::uint64_t key = PairKey(a.Serial(), b.Serial());
  // One search tells both whether the pair is listed and where to insert it, which keeps the list
  // sorted for the binary search in IsIgnoring.
  const auto at = std::lower_bound(ignoredPairs.begin(), ignoredPairs.end(), key);
  const bool present = at != ignoredPairs.end() && *at == key;
  if (ignore == present) return;
  if (ignore) {
    ignoredPairs.insert(at, key);
  } else {
    ignoredPairs.erase(at);
  }
  // Existing contacts are checked again in the next step; a pair no longer
  // ignored is found again by the broad phase.
  for (b2Fixture* f : a.fixtures) f->Refilter();
  for (b2Fixture* f : b.fixtures) f->Refilter();
}

bool PhysicsWorld::IsIgnoring(const Collider2D& a, const Collider2D& b) const {
  return std::binary_search(ignoredPairs.begin(), ignoredPairs.end(), PairKey(a.Serial(), b.Serial()));
}

// Box2D asks the filter when it forms a contact, so a changed layer rule reaches contacts that
// already exist only once their fixtures are flagged.
void PhysicsWorld::RefilterAll() {
  for (Collider2D* c : colliders) {
    for (b2Fixture* f : c->fixtures) f->Refilter();
  }
}

// Replaces Box2D's own category and group test, so filter data on fixtures plays no part. It holds
// for sensors too: a pair refused here raises no trigger notices.
bool PhysicsWorld::Filter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const Collider2D* a = ColliderOf(fa);
  const Collider2D* b = ColliderOf(fb);
  if (a == nullptr || b == nullptr || a == b) return false;
  if (!world.LayersCollide(a->GetGameObject().Layer(), b->GetGameObject().Layer())) return false;
  return !world.IsIgnoring(*a, *b);
}

// ---- triggers ----------------------------------------------------------------

void PhysicsWorld::Listener::BeginContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  if (a->IsSensor()) world.OnTouch(a, b, true);
  if (b->IsSensor()) world.OnTouch(b, a, true);
}

// Box2D also calls this when a fixture with a touching contact is destroyed, so DropFixtures leads
// to exit notices as well.
void PhysicsWorld::Listener::EndContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  if (a->IsSensor()) world.OnTouch(a, b, false);
  if (b->IsSensor()) world.OnTouch(b, a, false);
}

// Turns contacts between pieces into one enter and one exit per pair of colliders. If a body
// slides over two pieces of a trigger, the count goes 1, 2, 1, 0: the enter is queued at the first
// 1 and the exit at 0.
void PhysicsWorld::OnTouch(b2Fixture* triggerFixture, b2Fixture* otherFixture, bool begin) {
  Collider2D* trigger = ColliderOf(triggerFixture);
  Collider2D* other = ColliderOf(otherFixture);
  if (trigger == nullptr || other == nullptr) return;
  // Keyed by the ordered pair so that two triggers touching each other
  // count both ways.
  const std::uint64_t key = (trigger->Serial() << 32) ^ other->Serial();
  // A new pair starts at zero. The reference dies with the erase below, so it must not be used
  // after that.
  int& count = touching[key];
  if (begin) {
    if (count++ == 0) notices.push_back({true, trigger, other});
  } else if (count > 0) {
    if (--count == 0) {
      touching.erase(key);
      notices.push_back({false, trigger, other});
    }
  }
}

void PhysicsWorld::DeliverNotices() {
  std::vector<TriggerNotice> pending;
  // Emptied before anyone is told: a receiver can cause new notices, for example through
  // RemoveCollider, and these wait for the next delivery instead of growing the list being walked.
  pending.swap(notices);
  for (const TriggerNotice& notice : pending) {
    Collider2D* trigger = notice.trigger.Get();
    Collider2D* other = notice.other.Get();
    // Either collider may have been destroyed since the notice was queued; then nobody is told.
    if (trigger == nullptr || other == nullptr) continue;
    // Receivers on both sides, gathered first: a receiver may change the
    // objects while it is told.
    std::vector<std::pair<Weak<Component>, Weak<Collider2D>>> calls;
    // Looks on the collider's own object and, if it is a different one, on the object of the body
    // it is attached to, so a receiver beside the body hears of colliders on its children. When
    // both are the same object it is searched once.
    auto gather = [&](Collider2D& self, Collider2D& about) {
      GameObject* objects[2] = {&self.GetGameObject(), nullptr};
      if (Rigidbody2D* body = self.attached; body != nullptr && &body->GetGameObject() != objects[0]) {
        objects[1] = &body->GetGameObject();
      }
      for (GameObject* object : objects) {
        if (object == nullptr) continue;
        for (const auto& c : object->Components()) {
          if (dynamic_cast<TriggerReceiver2D*>(c.get()) != nullptr) calls.emplace_back(c.get(), &about);
        }
      }
    };
    gather(*trigger, *other);
    gather(*other, *trigger);
    for (auto& [weakReceiver, weakAbout] : calls) {
      Component* receiver = weakReceiver.Get();
      Collider2D* about = weakAbout.Get();
      // Checked right before the call, since a receiver told earlier may have destroyed or
      // disabled this one.
      if (receiver == nullptr || about == nullptr || !receiver->IsActiveAndEnabled()) continue;
      auto* r = dynamic_cast<TriggerReceiver2D*>(receiver);
      if (notice.enter) {
        r->OnTriggerEnter2D(*about);
      } else {
        r->OnTriggerExit2D(*about);
      }
    }
  }
}

// ---- bodies, colliders, joints ------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
  // Adding twice is harmless. The body starts from the transform's present pose and the stored
  // settings, so changes made while there was no body take effect here.
  if (rb.body != nullptr) return;
  b2BodyDef def;
  def.type = ToBox2D(rb.bodyType);
  PlanarPose(rb.GetTransform(), def.position, def.angle);
  def.enabled = rb.simulated;
  def.gravityScale = rb.gravityScale;
  def.linearDamping = rb.linearDrag;
  def.angularDamping = rb.angularDrag;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body = world.CreateBody(&def);
  // The body was just made at this pose, so the next Sync has nothing to push.
  rb.syncedVersion = rb.GetTransform().WorldVersion();
  bodies.push_back(&rb);
  // Colliders below may now belong to this body.
  for (Collider2D* c : colliders) {
    if (c->GetTransform().IsChildOf(rb.GetTransform())) c->dirty = true;
  }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
  if (rb.body == nullptr) return;
  // Fixtures and joints go before the body: DestroyBody would free them itself and leave dangling
  // pointers in the colliders and joints.
  for (Collider2D* c : colliders) {
    if (c->body == rb.body) {
      DropFixtures(*c);
      c->dirty = true;  // it attaches elsewhere at the next sync
    }
  }
  for (HingeJoint2D* j : joints) {
    if (j->joint != nullptr && (j->joint->GetBodyA() == rb.body || j->joint->GetBodyB() == rb.body)) DropJoint(*j);
  }
  world.DestroyBody(rb.body);
  rb.body = nullptr;
  // Forces still waiting for a step go with the body, so it does not come back with an old push.
  rb.totalForce = glm::vec2(0.0f);
  rb.totalTorque = 0.0f;
  EraseValue(bodies, &rb);
}

void PhysicsWorld::AddCollider(Collider2D& c) {
  if (c.inWorld) return;
  c.inWorld = true;
  // Nothing is built yet. The flag leaves shaping to the next Sync, by which time the bodies above
  // the collider may have been added too.
  c.dirty = true;
  colliders.push_back(&c);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
  if (!c.inWorld) return;
  // Comes before the own body is destroyed, so that resting bodies are woken and the list of
  // fixtures is emptied while they still exist.
  DropFixtures(c);
  if (c.ownBody != nullptr) {
    world.DestroyBody(c.ownBody);
    c.ownBody = nullptr;
  }
  c.inWorld = false;
  EraseValue(colliders, &c);
  // A disabled collider starts afresh: pooled objects must not carry old
  // ignore settings into their next use.
  std::erase_if(ignoredPairs, [&](std::uint64_t key) {
    // PairKey puts the smaller serial in the upper half, so this one can sit in either.
    const std::uint64_t s = c.Serial();
    return (key >> 32) == s || (key & 0xFFFFFFFFu) == s;
  });
}

// A body asleep against a collider that moves or goes would hang in the air:
// a sleeping body only wakes through a touching body that is awake, and a
// collider's own static body never is.
void PhysicsWorld::WakeTouching(b2Body& body) {
  for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
    if (edge->contact->IsTouching()) edge->other->SetAwake(true);
  }
}

void PhysicsWorld::DropFixtures(Collider2D& c) {
  if (c.body != nullptr) {
    // Has to come first: destroying the fixtures also destroys the contacts this walks over.
    WakeTouching(*c.body);
    for (b2Fixture* f : c.fixtures) c.body->DestroyFixture(f);
  }
  c.fixtures.clear();
  c.body = nullptr;
  c.attached = nullptr;
}

// Builds the fixtures from scratch: drops the old ones, finds the nearest body on the collider's
// object or its parents, falls back to a static body of its own, and makes a fixture for each
// usable piece. The pose used is kept in builtPose, against which Sync later judges whether the
// fixtures still fit.
void PhysicsWorld::RebuildCollider(Collider2D& c) {
  DropFixtures(c);
  c.dirty = false;
  c.seenVersion = c.GetTransform().WorldVersion();

  Rigidbody2D* rb = nullptr;
  for (Transform* t = &c.GetTransform(); t != nullptr && rb == nullptr; t = t->Parent()) {
    // Walked in place: shaping runs whenever a pooled collider comes back.
    for (const auto& component : t->GetGameObject().Components()) {
      auto* candidate = dynamic_cast<Rigidbody2D*>(component.get());
      // A Rigidbody2D without a Box2D body, as RemoveBody leaves it, is passed over and the search
      // goes on upwards.
      if (candidate != nullptr && candidate->body != nullptr) {
        rb = candidate;
        break;
      }
    }
  }
  if (rb != nullptr) {
    // Now that a rigid body carries the shapes, the static body from an earlier build is no longer
    // needed.
    if (c.ownBody != nullptr) {
      world.DestroyBody(c.ownBody);
      c.ownBody = nullptr;
    }
    c.body = rb->body;
    c.attached = rb;
    ColliderToBody(c.GetTransform(), rb->GetTransform(), c.builtPose);
  } else {
    b2Vec2 position;
    float angle = 0.0f;
    PlanarPose(c.GetTransform(), position, angle);
    if (c.ownBody == nullptr) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = position;
      def.angle = angle;
      c.ownBody = world.CreateBody(&def);
    } else {
      // The static body is kept across rebuilds and just moved to the new pose.
      c.ownBody->SetTransform(position, angle);
    }
    c.body = c.ownBody;
    // Measured against itself, a transform loses position and turn and keeps its scale: at (3, 1),
    // turned 90 degrees with scale 2, the map is {2, 0, 0, 2, 0, 0}.
    ColliderToBody(c.GetTransform(), c.GetTransform(), c.builtPose);
  }

  const float* m = c.builtPose;
  // A disc stays a disc: the larger axis scale sizes it.
  const float scale = std::max(std::hypot(m[0], m[1]), std::hypot(m[2], m[3]));
  b2FixtureDef def;
  def.density = c.density;
  def.friction = c.friction;
  def.restitution = c.bounciness;
  def.isSensor = c.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  // A negative determinant means the map flips the shape over, as an x scale of -1 does, and with
  // it the winding of the corners.
  const bool mirrored = m[0] * m[3] - m[1] * m[2] < 0.0f;
  for (const ColliderPiece& piece : c.Pieces()) {
    if (piece.radius > 0.0f) {
      b2CircleShape circle;
      circle.m_p = Apply(m, piece.center);
      // With a radius of 0.5 and axis scales 2 and 3 the disc gets radius 1.5, so under uneven
      // scale it reaches past the stretched outline.
      circle.m_radius = piece.radius * scale;
      def.shape = &circle;
      // CreateFixture clones the shape, so a local one is enough.
      c.fixtures.push_back(c.body->CreateFixture(&def));
      continue;
    }
    // Kept between calls so that its room is reused from piece to piece.
    std::vector<b2Vec2>& points = scratchPoints;
    points.clear();
    for (glm::vec2 p : piece.polygon) points.push_back(Apply(m, p));
    if (mirrored) std::reverse(points.begin(), points.end());
    // A piece too thin is left out and the others are still built, so a collider can end up with
    // fewer fixtures than pieces, or none.
    if (!UsablePolygon(points)) continue;
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int32>(points.size()));
    def.shape = &polygon;
    c.fixtures.push_back(c.body->CreateFixture(&def));
  }
}

// Just lists the joint, once even if added again; EnsureJoint makes the Box2D joint in a later
// Sync.
void PhysicsWorld::AddJoint(HingeJoint2D& j) {
  if (std::find(joints.begin(), joints.end(), &j) == joints.end()) joints.push_back(&j);
}

void PhysicsWorld::RemoveJoint(HingeJoint2D& j) {
  DropJoint(j);
  EraseValue(joints, &j);
}

void PhysicsWorld::DropJoint(HingeJoint2D& j) {
  if (j.joint != nullptr) world.DestroyJoint(j.joint);
  j.joint = nullptr;
}

void PhysicsWorld::EnsureJoint(HingeJoint2D& j) {
  if (j.joint != nullptr) return;
  Rigidbody2D* self = j.GetComponent<Rigidbody2D>();
  Rigidbody2D* other = j.connectedBody.Get();
  // Not an error: Sync calls this again for every listed joint, so the joint appears once both
  // bodies exist.
  if (self == nullptr || other == nullptr || self == other || self->body == nullptr || other->body == nullptr) return;
  const glm::vec3 pivot = j.GetTransform().TransformPoint(glm::vec3(j.anchor, 0.0f));
  b2RevoluteJointDef def;
  def.bodyA = self->body;
  def.bodyB = other->body;
  def.localAnchorA = self->body->GetLocalPoint({pivot.x, pivot.y});
  if (j.autoConfigure) {
    def.localAnchorB = other->body->GetLocalPoint({pivot.x, pivot.y});
    // connectedAnchor is in the transform's coordinates, scale included, while localAnchorB is in
    // the body's, which has none. With the other object at scale 2 and the pivot 1 unit away, they
    // are 0.5 and 1.
    const glm::vec3 local = other->GetTransform().InverseTransformPoint(pivot);
    j.connectedAnchor = glm::vec2(local);
  } else {
    const glm::vec3 connected = other->GetTransform().TransformPoint(glm::vec3(j.connectedAnchor, 0.0f));
    def.localAnchorB = other->body->GetLocalPoint({connected.x, connected.y});
  }
  // Makes the pose at this moment the joint's zero angle.
  def.referenceAngle = other->body->GetAngle() - self->body->GetAngle();
  // The two linked bodies pass through each other, whatever the layers say.
  def.collideConnected = false;
  j.joint = world.CreateJoint(&def);
}

// ---- the step -------------------------------------------------------------------

void PhysicsWorld::Sync() {
  // Box2D is locked while it steps and takes no new bodies or poses then.
  if (stepping) return;
  // Moved transforms move their bodies.
  for (Rigidbody2D* rb : bodies) {
    const std::uint64_t version = rb->GetTransform().WorldVersion();
    if (version == rb->syncedVersion) continue;
    b2Vec2 position;
    float angle = 0.0f;
    PlanarPose(rb->GetTransform(), position, angle);
    rb->body->SetTransform(position, angle);
    // SetTransform leaves a sleeping body asleep, so one moved off its support would stay hanging
    // there.
    rb->body->SetAwake(true);
    rb->syncedVersion = version;
  }
  // Colliders catch up with their shape and their place on the body.
  for (size_t i = 0; i < colliders.size(); ++i) {
    Collider2D& c = *colliders[i];
    if (c.dirty) {
      RebuildCollider(c);
      continue;
    }
    const std::uint64_t version = c.GetTransform().WorldVersion();
    if (version == c.seenVersion) continue;
    c.seenVersion = version;
    float pose[6];
    if (c.attached != nullptr) {
      ColliderToBody(c.GetTransform(), c.attached->GetTransform(), pose);
      // Travelling with the body changes the collider's version but not its pose on the body, and
      // then the fixtures can stay.
      if (!SamePose(pose, c.builtPose)) RebuildCollider(c);
    } else {
      ColliderToBody(c.GetTransform(), c.GetTransform(), pose);
      // On its own body the map holds no position or turn, so a plain move gets by with moving the
      // body, while a change of scale means new fixtures.
      if (!SamePose(pose, c.builtPose)) {
        RebuildCollider(c);
      } else if (c.ownBody != nullptr) {
        b2Vec2 position;
        float angle = 0.0f;
        PlanarPose(c.GetTransform(), position, angle);
        WakeTouching(*c.ownBody);
        c.ownBody->SetTransform(position, angle);
      }
    }
  }
  // Last, because EnsureJoint measures anchors and angles from bodies that must already stand
  // where their transforms are.
  for (HingeJoint2D* j : joints) EnsureJoint(*j);
}

void PhysicsWorld::Step(float seconds) {
  Sync();
  for (Rigidbody2D* rb : bodies) {
    // Both calls wake the body, so a zero total is skipped; otherwise bodies at rest could not
    // stay asleep.
    if (rb->totalForce != glm::vec2(0.0f)) rb->body->ApplyForceToCenter({rb->totalForce.x, rb->totalForce.y}, true);
    if (rb->totalTorque != 0.0f) rb->body->ApplyTorque(rb->totalTorque, true);
  }
  stepping = true;
  world.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  stepping = false;
  for (Rigidbody2D* rb : bodies) {
    // Comes before the early exits below so that forces last one step for sleeping and disabled
    // bodies too.
    rb->totalForce = glm::vec2(0.0f);
    rb->totalTorque = 0.0f;
    b2Body* b = rb->body;
    if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
    // A body that did not move leaves its transform alone, so what watches
    // transforms (drawing keeps still things as a picture) sees it still.
    Transform& t = rb->GetTransform();
    b2Vec2 was;
    float wasAngle = 0.0f;
    PlanarPose(t, was, wasAngle);
    const b2Vec2 p = b->GetPosition();
    // Box2D's angle keeps counting past a full turn while the transform's lies between -pi and pi.
    // A body at 6.3 against a transform at 0.0168 differs by about 2 pi, which the remainder
    // brings back to about 0.
    const float turn = std::remainder(b->GetAngle() - wasAngle, 2.0f * b2_pi);
    // The comparison is with the transform, not with the step before, so slow drift adds up until
    // it is written: near the origin, at 4e-6 a step, the third step reaches 1.2e-5 and goes
    // through.
    if (std::fabs(p.x - was.x) < STILL_DISTANCE && std::fabs(p.y - was.y) < STILL_DISTANCE &&
        std::fabs(turn) < STILL_ANGLE) {
      continue;
    }
    // The body knows no depth, so the transform keeps its own z.
    t.SetPosition({p.x, p.y, t.Position().z});
    t.SetRotation(glm::angleAxis(b->GetAngle(), glm::vec3(0.0f, 0.0f, 1.0f)));
  }
  // What the step wrote is where the bodies are: only later moves count.
  // A body out of the simulation wrote nothing; when a parent body's pose
  // moved it, it must still follow at the next sync.
  for (Rigidbody2D* rb : bodies) {
    if (rb->body->IsEnabled()) rb->syncedVersion = rb->GetTransform().WorldVersion();
  }
  for (Collider2D* c : colliders) {
    // A collider on its own static body was not placed by the step, so a move still pending for it
    // has to show at the next Sync.
    if (c->attached != nullptr) c->seenVersion = c->GetTransform().WorldVersion();
  }
}

// ---- queries -----------------------------------------------------------------

namespace {

// Gathers the colliders behind the fixtures Box2D reports for a box. The broad phase compares
// padded bounding boxes, so `test` makes the exact check.
class Collect : public b2QueryCallback {
 public:
  template <class Test>
  Collect(LayerMask mask, Test test) : mask(mask), test(std::move(test)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (c != nullptr && LayerInMask(c->GetGameObject().Layer(), mask) && fixture->GetBody()->IsEnabled() &&
        test(fixture)) {
      found.push_back(c);
    }
    // False would end the query at this fixture.
    return true;
  }
  std::vector<Collider2D*> Sorted() {
    // A collider is found once for each matching piece. Sorting puts the repeats side by side, as
    // std::unique needs, and makes the order independent of Box2D's tree: 5, 2, 5 becomes 2, 5.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->Serial() < b->Serial(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // Moves the list out, so a Collect serves a single query.
    return std::move(found);
  }

 private:
  LayerMask mask;
  std::function<bool(b2Fixture*)> test;
  std::vector<Collider2D*> found;
};

}  // namespace

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(glm::vec2 point, LayerMask mask) {
  Sync();
  const b2Vec2 p{point.x, point.y};
  Collect collect(mask, [p](b2Fixture* f) { return f->TestPoint(p); });
  b2AABB box;
  // A point has no extent, so a small margin makes a box to search with; TestPoint decides.
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  world.QueryAABB(&collect, box);
  return collect.Sorted();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(glm::vec2 center, float radius, LayerMask mask) {
  Sync();
  b2CircleShape disc;
  disc.m_p.Set(center.x, center.y);
  // A negative radius counts as zero.
  disc.m_radius = std::max(radius, 0.0f);
  b2Transform identity;
  identity.SetIdentity();
  // The disc's centre is already in world coordinates, hence the identity transform. Index 0 fits
  // both shapes, as circles and polygons have a single child. The overlap test includes a
  // polygon's skin, so a disc of radius 0.5 reaches an edge about 0.51 away.
  Collect collect(mask, [&](b2Fixture* f) {
    return b2TestOverlap(f->GetShape(), 0, &disc, 0, f->GetBody()->GetTransform(), identity);
  });
  b2AABB box;
  box.lowerBound.Set(center.x - disc.m_radius, center.y - disc.m_radius);
  box.upperBound.Set(center.x + disc.m_radius, center.y + disc.m_radius);
  world.QueryAABB(&collect, box);
  return collect.Sorted();
}

}  // namespace engine
