#pragma once
// A trigger region below the board. A plank whose collider enters or leaves
// it while no screw holds it, and that is not already being disabled, is
// caught: it counts as gone once and is discarded shortly after.
#include <glm/glm.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/TriggerReceiver2D.h"

namespace Brakmor {

class PlanksCatcherBehavior : public engine::Cloneable<PlanksCatcherBehavior>, public engine::TriggerReceiver2D {
 public:
  PlanksCatcherBehavior() = default;
  PlanksCatcherBehavior(const PlanksCatcherBehavior& other) : Cloneable(other), TriggerReceiver2D(other) {}

  // A catcher object in the active scene: a trigger box of `size` centred on
  // `center`, on the catcher layer.
  static engine::GameObject& Spawn(glm::vec2 center, glm::vec2 size);

  void OnTriggerEnter2D(engine::Collider2D& other) override { Catch(other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Catch(other); }

 private:
  static void Catch(engine::Collider2D& other);
};

}  // namespace Brakmor
