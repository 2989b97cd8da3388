#pragma once
// What board holes and plank holes share: occupancy by a screw, and a tap
// that does nothing.
#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"
#include "game/board/IClickableObject.h"

namespace Brakmor {

class HoleBehavior : public engine::Component, public IClickableObject {
 public:
  // A screw occupies the hole.
  bool IsActive() const { return isActive; }
  glm::vec3 Position() const override { return GetTransform().Position(); }
  void OnObjectClicked(glm::vec3) override {}
  // Back to the pool.
  virtual void Discard() {}

 protected:
  bool isActive = false;
};

}  // namespace Brakmor
