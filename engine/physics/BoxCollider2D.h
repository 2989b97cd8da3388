#pragma once
// A rectangle centred on the collider's offset, `size` wide and high in the
// object's own units (the transform's scale applies).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  glm::vec2 Size() const { return size; }
  void SetSize(glm::vec2 value);

 protected:
  void BuildPieces(std::vector<ColliderPiece>& out) const override;

 private:
  glm::vec2 size{1.0f, 1.0f};
};

}  // namespace engine
