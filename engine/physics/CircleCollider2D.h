#pragma once
// A disc around the collider's offset. Under a non-uniform scale the larger
// of the x and y scales sizes it (it stays a disc).
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value);

 protected:
  void BuildPieces(std::vector<ColliderPiece>& out) const override;

 private:
  float radius = 0.5f;
};

}  // namespace engine
