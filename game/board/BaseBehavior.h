#pragma once
// The board itself: the back of every stage, at depth 1. Taps on it do
// nothing; the extra-hole booster uses its box to check that nothing but the
// board lies under a tap.
#include "engine/objects/Component.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/board/IClickableObject.h"

namespace Brakmor {

class BaseBehavior : public engine::Cloneable<BaseBehavior>, public IClickableObject {
 public:
  BaseBehavior() = default;
  // A copy finds its own parts again on Awake.
  BaseBehavior(const BaseBehavior& other) : Cloneable(other), IClickableObject(other) {}

  engine::BoxCollider2D* BoxCollider() const { return boxCollider; }
  glm::vec3 Position() const override;
  void OnObjectClicked(glm::vec3) override {}
  // Deactivates the board (back to its pool).
  void Discard();

 protected:
  void Awake() override;

 private:
  engine::BoxCollider2D* boxCollider = nullptr;  // on this object, found on Awake
};

}  // namespace Brakmor
