/*
 * Creates named objects with a layer, a position and one collider, and reads positions back as 2D
 * points, so that the tests can describe a scene in a few lines.
 */
#pragma once
// Small builders for physics tests: bodies with one shape at a place.
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

// The depth is set to 0. The object belongs to the active engine, not to the caller.
inline engine::GameObject& Box(const char* name, glm::vec2 at, glm::vec2 size, engine::BodyType type,
                               int layer = 0) {
  engine::GameObject& o = *engine::GameObject::Create(name);
  o.SetLayer(layer);
  o.GetTransform().SetPosition({at, 0.0f});
  o.AddComponent<engine::Rigidbody2D>().SetBodyType(type);
  o.AddComponent<engine::BoxCollider2D>().SetSize(size);
  return o;
}

// Static because no Rigidbody2D is added: the collider stands alone, which also covers colliders
// without a body.
inline engine::GameObject& StaticCircle(const char* name, glm::vec2 at, float radius, int layer = 0) {
  engine::GameObject& o = *engine::GameObject::Create(name);
  o.SetLayer(layer);
  o.GetTransform().SetPosition({at, 0.0f});
  o.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
  return o;
}

inline glm::vec2 At(engine::GameObject& o) { return glm::vec2(o.GetTransform().Position()); }

}  // namespace physics_test
