/*
 * Looks up the board's collider on waking, so BoxCollider gives null until then; discarding
 * deactivates the object without destroying it.
 */
#include "game/board/BaseBehavior.h"

#include "engine/objects/GameObject.h"

namespace Brakmor {

void BaseBehavior::Awake() { boxCollider = GetComponent<engine::BoxCollider2D>(); }

glm::vec3 BaseBehavior::Position() const { return GetTransform().Position(); }

void BaseBehavior::Discard() { GetGameObject().SetActive(false); }

}  // namespace Brakmor
