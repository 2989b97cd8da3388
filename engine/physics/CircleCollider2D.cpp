/*
 * Supplies one circle piece at the offset; a new radius marks the shapes for rebuilding.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float value) {
  radius = value;
  ShapeChanged();
}

void CircleCollider2D::BuildPieces(std::vector<ColliderPiece>& out) const {
  out.push_back({Offset(), radius, {}});
}

}  // namespace engine
