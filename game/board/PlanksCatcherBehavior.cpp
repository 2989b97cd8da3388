/*
 * Builds a trigger box and turns its contacts into plank removals: a touched collider leads to its
 * rigidbody, and the plank is looked up on that body.
 */
#include "game/board/PlanksCatcherBehavior.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/board/BoardPhysics.h"
#include "game/board/PlankBehavior.h"

namespace Brakmor {

engine::GameObject& PlanksCatcherBehavior::Spawn(glm::vec2 center, glm::vec2 size) {
  engine::GameObject& catcher = *engine::GameObject::Create("Planks Catcher");
  catcher.SetLayer(BoardPhysics::CATCHER_LAYER);
  catcher.GetTransform().SetPosition({center, 0.0f});
  auto& box = catcher.AddComponent<engine::BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  catcher.AddComponent<PlanksCatcherBehavior>();
  return catcher;
}

// Runs for both enter and leave, so the checks on the plank's state keep a second contact from
// disabling it again.
void PlanksCatcherBehavior::Catch(engine::Collider2D& other) {
  engine::Rigidbody2D* body = other.AttachedRigidbody();
  if (body == nullptr) return;
  PlankBehavior* plank = body->GetComponent<PlankBehavior>();
  if (plank == nullptr) return;
  if (plank->IsFlying() && !plank->IsBeingDisabled()) plank->Disable();
}

}  // namespace Brakmor
