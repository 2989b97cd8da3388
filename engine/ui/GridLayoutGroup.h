#pragma once
// Places children in cells of one size, row by row from the upper-left.
// The column count follows the constraint: as many as fit the width
// (Flexible), a fixed number of columns, or as many as a fixed number of
// rows needs.
#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize{100.0f};
  glm::vec2 spacing{0.0f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Arrange(RectTransform& self) override;
  float PreferredSize(RectTransform& self, Axis axis, float width) override;
  std::uint64_t LayoutKey() const override {
    return BaseKey().Add(cellSize).Add(spacing).Add(constraint).Add(constraintCount).Value();
  }

  // Columns and rows for `count` children in a box this wide.
  glm::ivec2 GridSize(int count, float width) const;
};

}  // namespace engine
