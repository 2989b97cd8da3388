/*
 * Stores outline paths and splits them into convex pieces with no more corners than Box2D allows,
 * reporting edits through ShapeChanged.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include <box2d/b2_settings.h>

namespace engine {

// Stops the build if the skin stated in the header parts from Box2D's.
static_assert(PolygonCollider2D::SKIN == b2_polygonRadius);

void PolygonCollider2D::SetPathCount(int count) {
  paths.resize(static_cast<size_t>(std::max(count, 0)));
  ShapeChanged();
}

void PolygonCollider2D::SetPath(int index, Path2D points) {
  if (index < 0) return;
  // Paths skipped over stay empty: setting index 2 on an empty list makes three.
  if (static_cast<size_t>(index) >= paths.size()) paths.resize(static_cast<size_t>(index) + 1);
  paths[static_cast<size_t>(index)] = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::BuildPieces(std::vector<ColliderPiece>& out) const {
  for (Path2D& piece : DecomposeConvex(paths, b2_maxPolygonVertices)) {
    for (glm::vec2& p : piece) p += Offset();
    out.push_back({{}, 0.0f, std::move(piece)});
  }
}

}  // namespace engine
