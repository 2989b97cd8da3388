#pragma once
// A plank: a flat rigid body with holes of its own, pinned by screws. Held
// still with two or more occupied holes, swinging with one, falling with
// none; a fallen plank is caught below the board, counted once and returned
// to its pool.
//
// Drawing: the plank's sprites are drawn at order o = 2 × its index in the
// stage (planks sorted by layer), its holes' rings at o + 1, and its holes'
// masks cut orders in (o - 1, o], i.e. this plank only.
#include <vector>

#include <glm/glm.hpp>

#include "core/tween/TweenCase.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/IClickableObject.h"
#include "game/level/PlankLevelData.h"

namespace Brakmor {

class PlankHoleBehavior;
class SkinsManager;

enum class ColliderType { Primitive = 0, Polygon = 1 };

class PlankBehavior : public engine::Cloneable<PlankBehavior>, public IClickableObject {
 public:
  static constexpr const char* BODY_SPRITE_NAME = "Body";
  // The alignment turn gives up after this many steps; it cannot converge
  // when the hole being occupied lies on the pivot itself.
  static constexpr int MAX_ALIGNMENT_TURNS = 400;
  static constexpr float DISABLE_DELAY = 0.3f;  // seconds from being caught to the discard
  static constexpr float SWING_TORQUE = 100.0f;

  PlankBehavior() = default;
  // Copies take the template's settings; they find their own parts on Awake.
  PlankBehavior(const PlankBehavior& other) : Cloneable(other), IClickableObject(other), colliderType(other.colliderType) {}

  void Init(const PlankLevelData& data, engine::Color color, int id);
  void SetHoles(const std::vector<glm::vec3>& holePositions, SkinsManager& skinsManager);

  void EnableColliders();
  void DisableColliders();
  void StartSimulation();
  void StopSimulation();
  void IgnorePlank(const PlankBehavior& other);
  void CollideWithPlank(const PlankBehavior& other);
  void IgnoreCollider(const engine::Collider2D& collider);
  void StopIgnoringCollider(const engine::Collider2D& collider);

  // Called by this plank's holes.
  void OnHoleAboutToBeSnapped(PlankHoleBehavior& hole, glm::vec3 desiredHolePosition);
  void OnHoleUnscrewed();
  void OnHoleUnscrewedNextFrame();

  // No hole is occupied (also when the plank has none).
  bool IsFlying() const;
  bool DoesPointOverlapsCollider(glm::vec3 point) const;
  bool IsColliderTypePolygon() const { return colliderType == ColliderType::Polygon; }

  // Caught by the catcher: counted now, discarded with confetti 0.3 s later.
  void Disable();
  // Removed by the destroy-plank booster: counted and discarded at once.
  void DestroyPlank();
  void Discard(bool withParticle);

  void OnObjectClicked(glm::vec3) override {}
  glm::vec3 Position() const override { return GetTransform().Position(); }

  engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer; }
  int SortingOrder() const { return spriteRenderer ? spriteRenderer->SortingOrder() : 0; }
  engine::Color Color() const { return spriteRenderer ? spriteRenderer->GetColor() : engine::Color::White(); }
  engine::Rigidbody2D* Rigidbody();
  const std::vector<PlankHoleBehavior*>& Holes() const { return holes; }
  // The record the plank was built from; nullptr while pooled.
  const PlankLevelData* Data() const { return data; }
  int Layer() const { return data ? data->PlankLayer() : 0; }
  bool IsBeingDisabled() const { return isBeingDisabled; }
  void SetIsBeingDisabled(bool value) { isBeingDisabled = value; }
  ColliderType GetColliderType() const { return colliderType; }
  void SetColliderType(ColliderType value) { colliderType = value; }
  // Number of turns the last alignment took (0 when it did not turn).
  int LastAlignmentTurns() const { return lastAlignmentTurns; }

 protected:
  void Awake() override;

 private:
  int ActiveHolesCount() const;
  // The colliders of the kind in use.
  template <class Visit>
  void ForEachCollider(Visit visit) const;
  // Moves the colliders between the planks' layer and the falling planks' one.
  void SetFalling(bool falling);
  void ZeroMotion();

  ColliderType colliderType = ColliderType::Polygon;
  engine::SpriteRenderer* spriteRenderer = nullptr;
  // Every sprite of the plank's own picture (shadow, edge, body, gloss), all
  // drawn at the plank's order; holes are not among them.
  std::vector<engine::SpriteRenderer*> sprites;
  std::vector<engine::Collider2D*> colliders;  // Primitive kind
  engine::PolygonCollider2D* polygonCollider = nullptr;
  engine::Rigidbody2D* rb = nullptr;
  engine::BodyType templateBodyType = engine::BodyType::Dynamic;
  std::vector<PlankHoleBehavior*> holes;
  const PlankLevelData* data = nullptr;
  TweenCaseRef disableCase;
  bool isBeingDisabled = false;
  int lastAlignmentTurns = 0;
};

}  // namespace Brakmor
