#pragma once
// What game code asks of the 2D physics: settings of the running engine's
// world and its queries. Every layer collides with every layer until told
// otherwise; without an engine the queries find nothing.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/PhysicsLayers.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static glm::vec2 Gravity();
  static void SetGravity(glm::vec2 gravity);

  // Layer collision matrix (symmetric).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // Switches collision between two colliders off or back on, at any time:
  // a contact that already exists ends at the next step. The setting is
  // dropped when either collider is disabled.
  static void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

  // Every collider containing the point / overlapping the disc, triggers
  // included, each once, in the order the colliders were made.
  static std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, LayerMask mask = ALL_LAYERS);
  static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, LayerMask mask = ALL_LAYERS);
};

}  // namespace engine
