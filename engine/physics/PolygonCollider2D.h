#pragma once
// A shape given by one or more closed outline paths (even-odd: a path inside
// another is a hole). Concave outlines are split into convex pieces.
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
 public:
  // Every polygon carries a thin skin around its outline that contacts and
  // queries count as part of it, world units.
  static constexpr float SKIN = 0.01f;

  int PathCount() const { return static_cast<int>(paths.size()); }
  const Path2D& GetPath(int index) const { return paths.at(static_cast<size_t>(index)); }
  void SetPath(int index, Path2D points);
  void SetPathCount(int count);

 protected:
  void BuildPieces(std::vector<ColliderPiece>& out) const override;

 private:
  std::vector<Path2D> paths;
};

}  // namespace engine
