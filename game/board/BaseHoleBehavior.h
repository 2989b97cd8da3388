#pragma once
// A hole in the board. A screw occupies it through SetActive; every change
// of occupancy is announced by StateChanged (the first-level tutorial
// listens). Pooled holes are reused from stage to stage, so Init drops every
// subscriber.
#include "core/common/SimpleCallback.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/board/HoleBehavior.h"
#include "game/level/HoleData.h"

namespace Brakmor {

class BaseHoleBehavior : public engine::Cloneable<BaseHoleBehavior, HoleBehavior> {
 public:
  BaseHoleBehavior() = default;
  // A copy finds its own parts again on Awake.
  BaseHoleBehavior(const BaseHoleBehavior& other) : Cloneable(other) {}

  static constexpr float DEPTH = 0.9f;

  // At the record's x and y, depth 0.9; free, without raising StateChanged.
  void Init(const HoleData& data);
  void SetActive(bool value);
  // Free, deactivated (back to the pool), then StateChanged(false).
  void Discard() override;

  // The clickable disc's radius, board units.
  float ColliderRadius() const;
  // The disc that must be clear, or filled only by lined-up holes, for a
  // screw to go in: ColliderRadius × the game's hole visible amount.
  float PhysicsRadius() const;
  engine::CircleCollider2D* CircleCollider() const { return circleCollider; }

  SimpleBoolCallback StateChanged;

 protected:
  void Awake() override;

 private:
  engine::CircleCollider2D* circleCollider = nullptr;  // on this object, found on Awake
};

}  // namespace Brakmor
