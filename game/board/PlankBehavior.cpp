/*
 * Takes a plank from its pool to the board and back. Init places and resets it, and SetHoles comes
 * after, since the holes copy the plank's order and colour. As screws come and go the holes call
 * back, and the number of active holes decides the body type and the collision layer. The delayed
 * Disable and the immediate DestroyPlank both end in Discard, which frees the holes and switches
 * the object off. Colliders and simulation stay off until their own calls turn them on.
 */
#include "game/board/PlankBehavior.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "core/audio/AudioController.h"
#include "core/particles/ParticlesController.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/LevelController.h"
#include "game/board/BoardPhysics.h"
#include "game/board/PlankHoleBehavior.h"
#include "game/board/SkinsManager.h"

namespace Brakmor {
namespace {

float PlanarDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a) - glm::vec2(b)); }

}  // namespace

void PlankBehavior::Awake() {
  polygonCollider = GetComponent<engine::PolygonCollider2D>();
  for (engine::Collider2D* c : GetGameObject().GetComponents<engine::Collider2D>()) {
    // Kept apart because colliderType picks one set or the other; ForEachCollider never visits
    // both.
    if (c != polygonCollider) colliders.push_back(c);
  }
  // Holes are attached later (SetHoles), so these are the plank's own sprites.
  GetGameObject().GetComponentsInChildren(sprites, true);
  if (engine::Transform* body = GetTransform().Find(BODY_SPRITE_NAME)) {
    spriteRenderer = body->GetGameObject().GetComponent<engine::SpriteRenderer>();
  }
  if (spriteRenderer == nullptr) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (Rigidbody()) templateBodyType = rb->GetBodyType();
  DisableColliders();
  StopSimulation();
}

// Looked up on first use and kept, so a caller that has tested Rigidbody() may go on with rb
// itself.
engine::Rigidbody2D* PlankBehavior::Rigidbody() {
  if (rb == nullptr) rb = GetComponent<engine::Rigidbody2D>();
  return rb;
}

void PlankBehavior::Init(const PlankLevelData& record, engine::Color color, int id) {
  data = &record;
  engine::Transform& t = GetTransform();
  // A higher layer gets a lower z: layer 0 sits at -0.01 and layer 2 at -0.03.
  t.SetPosition({record.Position().x, record.Position().y, -0.01f * static_cast<float>(record.PlankLayer() + 1)});
  t.SetEulerAngles(record.Rotation());
  t.SetLocalScale(record.Scale());
  if (spriteRenderer) spriteRenderer->SetColor(color);
  for (engine::SpriteRenderer* sprite : sprites) sprite->SetSortingOrder(2 * id);
  // A discard still pending from the last use would otherwise switch the plank off in its new
  // stage.
  TweenExtensions::KillActive(disableCase);
  disableCase.reset();
  isBeingDisabled = false;
  lastAlignmentTurns = 0;
  // A pooled plank may come back kinematic from its last stage; every stage
  // starts with the template's body type.
  if (Rigidbody()) rb->SetBodyType(templateBodyType);
  SetFalling(false);
  ZeroMotion();
}

void PlankBehavior::SetFalling(bool falling) {
  ForEachCollider([falling](engine::Collider2D& c) {
    c.GetGameObject().SetLayer(falling ? BoardPhysics::FALLING_PLANK_LAYER : BoardPhysics::PLANK_LAYER);
    c.LayerChanged();
  });
}

void PlankBehavior::SetHoles(const std::vector<glm::vec3>& holePositions, SkinsManager& skinsManager) {
  holes.clear();
  const glm::vec3 scale = GetTransform().LocalScale();
  for (const glm::vec3& p : holePositions) {
    PlankHoleBehavior* hole = skinsManager.GetPlankHole();
    if (hole == nullptr) continue;
    engine::Transform& h = hole->GetTransform();
    h.SetParent(&GetTransform(), false);
    h.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    h.SetLocalScale(glm::vec3(1.0f));
    // Local units are multiplied by the plank's scale, so dividing first keeps the offset in board
    // units: with scale 2, an x of 1 is stored as 0.5 and lands 1 unit from the plank's origin.
    h.SetLocalPosition(glm::vec3(p.x, p.y, -0.005f) / scale);
    hole->Init(this);
    holes.push_back(hole);
  }
}

template <class Visit>
void PlankBehavior::ForEachCollider(Visit visit) const {
  if (colliderType == ColliderType::Polygon) {
    if (polygonCollider) visit(*polygonCollider);
  } else {
    for (engine::Collider2D* c : colliders) visit(*c);
  }
}

void PlankBehavior::EnableColliders() {
  ForEachCollider([](engine::Collider2D& c) { c.SetEnabled(true); });
}

void PlankBehavior::DisableColliders() {
  ForEachCollider([](engine::Collider2D& c) { c.SetEnabled(false); });
  ZeroMotion();
}

// Clears the summed force and torque along with the velocities, so no earlier push acts on the
// next simulated step.
void PlankBehavior::ZeroMotion() {
  if (Rigidbody() == nullptr) return;
  rb->SetTotalTorque(0.0f);
  rb->SetVelocity({0.0f, 0.0f});
  rb->SetAngularVelocity(0.0f);
  rb->SetTotalForce({0.0f, 0.0f});
}

void PlankBehavior::StartSimulation() {
  if (Rigidbody()) rb->SetSimulated(true);
}

void PlankBehavior::StopSimulation() {
  if (Rigidbody()) rb->SetSimulated(false);
}

void PlankBehavior::IgnoreCollider(const engine::Collider2D& collider) {
  ForEachCollider([&](engine::Collider2D& own) { engine::Physics2D::IgnoreCollision(collider, own, true); });
}

void PlankBehavior::StopIgnoringCollider(const engine::Collider2D& collider) {
  ForEachCollider([&](engine::Collider2D& own) { engine::Physics2D::IgnoreCollision(collider, own, false); });
}

// Pairs each collider in use on the other plank with each one in use here.
void PlankBehavior::IgnorePlank(const PlankBehavior& other) {
  other.ForEachCollider([&](engine::Collider2D& c) { IgnoreCollider(c); });
}

void PlankBehavior::CollideWithPlank(const PlankBehavior& other) {
  other.ForEachCollider([&](engine::Collider2D& c) { StopIgnoringCollider(c); });
}

int PlankBehavior::ActiveHolesCount() const {
  int n = 0;
  for (const PlankHoleBehavior* hole : holes) n += hole->IsActive() ? 1 : 0;
  return n;
}

void PlankBehavior::OnHoleAboutToBeSnapped(PlankHoleBehavior& hole, glm::vec3 desired) {
  // A screw moved from its last hole into another of its holes: it is held
  // again and collides as a plank.
  SetFalling(false);
  lastAlignmentTurns = 0;
  // Right after a build nothing has swung yet.
  if (engine::Time::FixedTime() < 0.1f) return;
  // With no active hole there is nothing to turn about, and with two or more the plank is already
  // fixed. The hole being entered is not active yet, so it is not counted.
  if (ActiveHolesCount() != 1) return;
  PlankHoleBehavior* pivot = nullptr;
  for (PlankHoleBehavior* h : holes) {
    if (h->IsActive()) pivot = h;
  }
  float d = PlanarDistance(hole.Position(), desired);
  if (d < 0.05f) return;

  // Turn the plank about the pivot, reversing and halving the step whenever
  // the hole moves away from the screw, until the step is tiny.
  engine::Transform& t = GetTransform();
  const glm::vec3 center = pivot->Position();
  // The step goes 0.5, -0.25, 0.125, -0.0625, 0.03125, -0.015625, so the fifth reversal ends the
  // search. A first step in the wrong direction just costs one reversal.
  float step = 0.5f;  // degrees
  while (std::fabs(step) > 0.02f && lastAlignmentTurns < MAX_ALIGNMENT_TURNS) {
    const glm::quat turn = glm::angleAxis(glm::radians(step), glm::vec3(0.0f, 0.0f, 1.0f));
    // Position and rotation get the same turn, which leaves the pivot where it is; z is kept so
    // the plank stays in its layer.
    const glm::vec3 p = t.Position();
    const glm::vec3 offset = turn * glm::vec3(p.x - center.x, p.y - center.y, 0.0f);
    t.SetPosition({center.x + offset.x, center.y + offset.y, p.z});
    t.SetRotation(turn * t.Rotation());
    ++lastAlignmentTurns;
    const float next = PlanarDistance(hole.Position(), desired);
    if (next > d) step = -0.5f * step;
    d = next;
  }
}

void PlankBehavior::OnHoleUnscrewed() {
  // The hole has already marked itself free, so this counts the ones that remain.
  const int n = ActiveHolesCount();
  if (Rigidbody()) {
    if (n > 1) {
      rb->SetBodyType(engine::BodyType::Kinematic);
      // A kinematic body keeps its velocity; a plank held twice stays put.
      rb->SetVelocity({0.0f, 0.0f});
      rb->SetAngularVelocity(0.0f);
    } else {
      rb->SetBodyType(engine::BodyType::Dynamic);
    }
  }
  if (n == 0) SetFalling(true);
  engine::Weak<PlankBehavior> self(this);
  // The push waits a frame and the holes are counted again there, as another screw may have come
  // or gone by then; the weak handle covers a plank destroyed in between.
  Tween::NextFrame([self] {
    if (PlankBehavior* plank = self.Get()) plank->OnHoleUnscrewedNextFrame();
  });
}

void PlankBehavior::OnHoleUnscrewedNextFrame() {
  if (ActiveHolesCount() != 1 || Rigidbody() == nullptr) return;
  const int s = 2 * engine::Random::Range(0, 2) - 1;
  rb->AddTorque(SWING_TORQUE * static_cast<float>(s), engine::ForceMode2D::Force);
}

bool PlankBehavior::IsFlying() const { return ActiveHolesCount() == 0; }

bool PlankBehavior::DoesPointOverlapsCollider(glm::vec3 point) const {
  bool inside = false;
  ForEachCollider([&](engine::Collider2D& c) { inside = inside || c.OverlapPoint({point.x, point.y}); });
  return inside;
}

void PlankBehavior::Disable() {
  isBeingDisabled = true;
  LevelController::UpdateDestroyedPlanks();
  engine::Weak<PlankBehavior> self(this);
  disableCase = Tween::DelayedCall(DISABLE_DELAY, [self] {
    PlankBehavior* plank = self.Get();
    if (plank == nullptr) return;
    plank->Discard(true);
    AudioController::PlaySound(AudioController::AudioClips().plankComplete);
  });
}

void PlankBehavior::DestroyPlank() {
  LevelController::UpdateDestroyedPlanks();
  Discard(false);
}

void PlankBehavior::Discard(bool withParticle) {
  engine::Transform& t = GetTransform();
  if (withParticle) {
    const glm::vec3 p = t.Position();
    // The confetti's up axis aims at (0, 10): from (10, 0) the direction is (-10, 10), a turn of
    // 45 degrees to the left.
    const glm::vec3 towards = glm::vec3(0.0f, 10.0f, 0.0f) - glm::vec3(p.x, p.y, 0.0f);
    // A plank exactly at (0, 10) has no direction to point in: keep upright.
    const glm::quat rotation = glm::length(towards) > 1e-6f
                                   ? glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(towards))
                                   : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (ParticleCase* confetti = ParticlesController::PlayParticle("Confetti", 0.0f)) {
      confetti->SetPosition(p).SetRotation(rotation);
    }
  }
  // Holes are freed without telling the plank, so no change of body type or swing push follows,
  // and they are detached before the plank moves back to the origin.
  for (PlankHoleBehavior* hole : holes) hole->Discard();
  holes.clear();
  data = nullptr;
  GetGameObject().SetActive(false);
  DisableColliders();
  StopSimulation();
  t.SetPosition({0.0f, 0.0f, 0.0f});
  // Stops the delayed discard when DestroyPlank comes first, so the plank is not discarded twice.
  TweenExtensions::KillActive(disableCase);
  disableCase.reset();
  engine::Weak<PlankBehavior> self(this);
  // Cleared a frame late, so after Disable the flag still reads true in the frame of the discard.
  Tween::NextFrame([self] {
    if (PlankBehavior* plank = self.Get()) plank->isBeingDisabled = false;
  });
}

}  // namespace Brakmor
