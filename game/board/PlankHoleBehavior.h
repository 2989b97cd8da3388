#pragma once
// A hole in a plank: the ring drawn around it, the mask that cuts it out of
// its own plank's sprite, and the anchor that pins the plank to a screw
// while one occupies the hole.
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/HoleBehavior.h"
#include "game/board/ScrewJointBehavior.h"

namespace Brakmor {

class PlankBehavior;

class PlankHoleBehavior : public engine::Cloneable<PlankHoleBehavior, HoleBehavior> {
 public:
  static constexpr const char* OUTLINE_NAME = "Outline";

  PlankHoleBehavior() = default;
  // A copy finds its own parts again on Awake.
  PlankHoleBehavior(const PlankHoleBehavior& other) : Cloneable(other) {}

  // Belongs to `plank`: takes its colour and drawing order, pins its body.
  void Init(PlankBehavior* owner);
  // A screw enters: the plank ignores the screw's collider and is turned so
  // that this hole lies under the screw, then the anchor is switched on.
  void ActivateJoint(engine::Collider2D* collider, glm::vec3 screwPos);
  // The screw leaves (collider may be null: only free the hole).
  void DisableJoint(engine::Collider2D* collider, bool tellPlank);
  // Free, detached from the plank, deactivated (back to the pool).
  void Discard() override;

  PlankBehavior* Plank() const { return plank; }
  engine::SpriteRenderer* OutlineSprite() const { return outlineSprite; }
  engine::SpriteMask* Mask() const { return mask; }
  ScrewJointBehavior* JointBehavior() const { return jointBehavior; }

 protected:
  void Awake() override;

 private:
  engine::SpriteRenderer* outlineSprite = nullptr;
  // The outline and the sprites drawn with it (its shade), all at one order.
  std::vector<engine::SpriteRenderer*> outlineSprites;
  engine::SpriteMask* mask = nullptr;
  ScrewJointBehavior* jointBehavior = nullptr;
  PlankBehavior* plank = nullptr;
};

}  // namespace Brakmor
