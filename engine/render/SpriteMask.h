#pragma once
// A shape that cuts sprites which interact with masks, limited to the sprites
// whose sorting order o satisfies back < o <= front. A plank of order o has
// hole masks with front o and back o - 1: they cut that plank and nothing
// above or below it, so the holes show the lower planks and the board.
#include <cstdint>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/render/Shape.h"

namespace engine {

class SpriteMask : public Cloneable<SpriteMask> {
 public:
  const Shape& GetShape() const { return shape; }
  void SetShape(Shape value) {
    shape = std::move(value);
    ++version;
  }
  int FrontSortingOrder() const { return front; }
  void SetFrontSortingOrder(int order) {
    front = order;
    ++version;
  }
  int BackSortingOrder() const { return back; }
  void SetBackSortingOrder(int order) {
    back = order;
    ++version;
  }
  // Changes whenever a setting above changes.
  std::uint64_t Version() const { return version; }
  bool Affects(int sortingOrder) const { return back < sortingOrder && sortingOrder <= front; }

  // Enabled masks of active objects.
  static const std::vector<SpriteMask*>& Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Shape shape;
  int front = 0;
  int back = -1;
  std::uint64_t version = 0;
};

}  // namespace engine
