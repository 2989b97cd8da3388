#pragma once
// The physics layers of board objects and which of them collide. Planks
// collide with screws, with planks (those of other layers are switched off
// pair by pair when a stage is built) and with the catcher; the board, its
// holes and the plank holes collide with nothing, they are only found by
// queries. The obstructed-holes check queries planks and plank holes with the
// mask (1 << 9) | (1 << 11) = 2560.
#include "engine/physics/PhysicsLayers.h"

namespace Brakmor {

struct BoardPhysics {
  static constexpr int BOARD_LAYER = 8;  // the board and its holes
  static constexpr int PLANK_LAYER = 9;
  static constexpr int SCREW_LAYER = 10;
  static constexpr int PLANK_HOLE_LAYER = 11;
  static constexpr int CATCHER_LAYER = 12;
  // A plank no screw holds any more: it drops through everything to the
  // catcher, so it can never come to rest on a screw or a plank below.
  static constexpr int FALLING_PLANK_LAYER = 13;
  static constexpr engine::LayerMask PLANKS_AND_HOLES_MASK = (1u << PLANK_LAYER) | (1u << PLANK_HOLE_LAYER);

  // Board units per s²: with the planks' gravity scale a free plank clears
  // the board in about a second.
  static constexpr float GRAVITY = -9.81f;

  // Sets the running engine's collision matrix for these layers and gravity.
  static void Apply();
};

}  // namespace Brakmor
