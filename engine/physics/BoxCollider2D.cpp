/*
 * Describes the box as one polygon of four corners, half the size either side of the offset: size
 * 2 by 1 at offset zero gives corners from (-1, -0.5) to (1, 0.5).
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(glm::vec2 value) {
  size = value;
  ShapeChanged();
}

void BoxCollider2D::BuildPieces(std::vector<ColliderPiece>& out) const {
  const glm::vec2 h = size * 0.5f;
  const glm::vec2 o = Offset();
  out.push_back({{}, 0.0f, {o + glm::vec2(-h.x, -h.y), o + glm::vec2(h.x, -h.y), o + h, o + glm::vec2(-h.x, h.y)}});
}

}  // namespace engine
