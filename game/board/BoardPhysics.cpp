/*
 * Sets gravity and decides which board layers collide, by switching everything off and then
 * allowing four pairs.
 */
#include "game/board/BoardPhysics.h"

#include "engine/physics/Physics2D.h"

namespace Brakmor {

void BoardPhysics::Apply() {
  using engine::Physics2D;
  Physics2D::SetGravity({0.0f, GRAVITY});
  // Relies on the layer numbers running without a gap from 8 to 13. It must come before the
  // exceptions, or it would wipe them out.
  for (int board = BOARD_LAYER; board <= FALLING_PLANK_LAYER; ++board) {
    for (int other = 0; other < engine::LAYER_COUNT; ++other) Physics2D::IgnoreLayerCollision(board, other, true);
  }
  Physics2D::IgnoreLayerCollision(PLANK_LAYER, PLANK_LAYER, false);
  Physics2D::IgnoreLayerCollision(PLANK_LAYER, SCREW_LAYER, false);
  Physics2D::IgnoreLayerCollision(PLANK_LAYER, CATCHER_LAYER, false);
  Physics2D::IgnoreLayerCollision(FALLING_PLANK_LAYER, CATCHER_LAYER, false);
}

}  // namespace Brakmor
