/*
 * Keeps a board hole's occupancy and tells subscribers about it. Listeners must subscribe after
 * Init, which clears them.
 */
#include "game/board/BaseHoleBehavior.h"

#include "engine/objects/GameObject.h"
#include "game/GameController.h"

namespace Brakmor {

void BaseHoleBehavior::Awake() { circleCollider = GetComponent<engine::CircleCollider2D>(); }

void BaseHoleBehavior::Init(const HoleData& data) {
  StateChanged.Clear();
  GetTransform().SetPosition({data.Position().x, data.Position().y, DEPTH});
  isActive = false;
}

void BaseHoleBehavior::SetActive(bool value) {
  isActive = value;
  // Raised even when the value equals the current state.
  StateChanged.Invoke(value);
}

void BaseHoleBehavior::Discard() {
  isActive = false;
  GetGameObject().SetActive(false);
  // Comes last, so listeners find the hole already free and deactivated.
  StateChanged.Invoke(false);
}

// Without a collider this is 0, and so is PhysicsRadius.
float BaseHoleBehavior::ColliderRadius() const { return circleCollider ? circleCollider->Radius() : 0.0f; }

float BaseHoleBehavior::PhysicsRadius() const {
  return ColliderRadius() * GameController::Data().HoleVisibleAmountToEnableScrew();
}

}  // namespace Brakmor
