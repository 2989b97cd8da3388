#pragma once
// Pool look-up by template, and fluent transform setters for freshly pooled
// objects: `SetPosition(*pool.GetPooledObject(), p)` and friends each apply one
// change and answer the object.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/pool/IPool.h"
#include "engine/objects/GameObject.h"

namespace Brakmor::PoolExtensions {

// The pool registered under the template's name, or a new pool of it (kept by
// PoolManager until its next Init).
IPool* GetPool(engine::GameObject& original);

engine::GameObject& SetPosition(engine::GameObject& object, const glm::vec3& position);
engine::GameObject& SetPositionAndRotation(engine::GameObject& object, const glm::vec3& position,
                                           const glm::quat& rotation);
engine::GameObject& SetLocalPosition(engine::GameObject& object, const glm::vec3& position);
engine::GameObject& SetScale(engine::GameObject& object, const glm::vec3& scale);
engine::GameObject& SetEulerAngles(engine::GameObject& object, const glm::vec3& degrees);
engine::GameObject& SetLocalEulerAngles(engine::GameObject& object, const glm::vec3& degrees);
engine::GameObject& SetRotation(engine::GameObject& object, const glm::quat& rotation);
engine::GameObject& SetLocalRotation(engine::GameObject& object, const glm::quat& rotation);
engine::GameObject& SetParent(engine::GameObject& object, engine::Transform* parent);

}  // namespace Brakmor::PoolExtensions
