/*
 * Finds or makes a pool for a template, and wraps single Transform calls so that they can be
 * nested. Each setter returns the object it was given, so one call's result can be the next one's
 * argument.
 */
#include "core/pool/PoolExtensions.h"

#include <memory>

#include "core/pool/Pool.h"
#include "core/pool/PoolManager.h"

namespace Brakmor::PoolExtensions {

// The match is by name, not by object: two templates with the same name share the pool made for
// the first.
IPool* GetPool(engine::GameObject& original) {
  if (PoolManager::HasPool(original.Name())) return PoolManager::GetPoolByName(original.Name());
  // The Pool constructor takes the template's name and registers itself, so a later call finds it;
  // Adopt only keeps it alive.
  return &PoolManager::Adopt(std::make_unique<Pool>(&original));
}

engine::GameObject& SetPosition(engine::GameObject& object, const glm::vec3& position) {
  object.GetTransform().SetPosition(position);
  return object;
}

engine::GameObject& SetPositionAndRotation(engine::GameObject& object, const glm::vec3& position,
                                           const glm::quat& rotation) {
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetRotation(rotation);
  return object;
}

engine::GameObject& SetLocalPosition(engine::GameObject& object, const glm::vec3& position) {
  object.GetTransform().SetLocalPosition(position);
  return object;
}

// Sets the local scale, so a scaled parent still affects the final size.
engine::GameObject& SetScale(engine::GameObject& object, const glm::vec3& scale) {
  object.GetTransform().SetLocalScale(scale);
  return object;
}

engine::GameObject& SetEulerAngles(engine::GameObject& object, const glm::vec3& degrees) {
  object.GetTransform().SetEulerAngles(degrees);
  return object;
}

engine::GameObject& SetLocalEulerAngles(engine::GameObject& object, const glm::vec3& degrees) {
  object.GetTransform().SetLocalEulerAngles(degrees);
  return object;
}

engine::GameObject& SetRotation(engine::GameObject& object, const glm::quat& rotation) {
  object.GetTransform().SetRotation(rotation);
  return object;
}

engine::GameObject& SetLocalRotation(engine::GameObject& object, const glm::quat& rotation) {
  object.GetTransform().SetLocalRotation(rotation);
  return object;
}

// A nullptr parent puts the object at the scene root.
engine::GameObject& SetParent(engine::GameObject& object, engine::Transform* parent) {
  object.GetTransform().SetParent(parent);
  return object;
}

}  // namespace Brakmor::PoolExtensions
