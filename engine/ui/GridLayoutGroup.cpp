/*
 * Arranges children in a grid of equal cells and reports how much room such a grid wants.
 * Arrange() and PreferredSize() both take their counts from GridSize(), so measured and placed
 * grids follow one column rule. Child sizes are overwritten with cellSize, whatever the children
 * would prefer.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

glm::ivec2 GridLayoutGroup::GridSize(int count, float width) const {
  const int fixed = std::max(constraintCount, 1);
  int columns = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount: columns = fixed; break;
    // Rounds up so the children fit in the fixed rows: 7 children in 3 rows give (7 + 2) / 3 = 3
    // columns.
    case Constraint::FixedRowCount: columns = std::max(1, (count + fixed - 1) / fixed); break;
    case Constraint::Flexible: {
      const float inner = width - padding.left - padding.right;
      // n cells need n widths but n - 1 gaps, so one gap is added before dividing: inner 320,
      // cells 100, spacing 10 give 330 / 110 = 3. The small term keeps an exact fit from rounding
      // down.
      columns = std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
      break;
    }
  }
  int rows = std::max(1, (count + columns - 1) / columns);
  // Keeps the requested rows even if fewer fill up: 4 children with 3 rows use 2 columns and 2
  // rows, yet 3 are reported.
  if (constraint == Constraint::FixedRowCount) rows = fixed;
  return {columns, rows};
}

void GridLayoutGroup::Arrange(RectTransform& self) {
  const std::vector<RectTransform*> children = LayoutChildren(self);
  if (children.empty()) return;
  const Rect rect = self.GetRect();
  const glm::ivec2 grid = GridSize(static_cast<int>(children.size()), rect.width);
  // Aligns the occupied columns, not the possible ones, so 2 children in a 5-column grid are
  // centred as a pair.
  const int usedColumns = std::min(grid.x, static_cast<int>(children.size()));
  const glm::vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                        grid.y * cellSize.y + (grid.y - 1) * spacing.y};
  const glm::vec2 inner{rect.width - padding.left - padding.right, rect.height - padding.top - padding.bottom};
  const float startX = padding.left + std::max(0.0f, inner.x - block.x) * AlignmentShare(Axis::Horizontal);
  const float startY = padding.top + std::max(0.0f, inner.y - block.y) * AlignmentShare(Axis::Vertical);
  for (size_t i = 0; i < children.size(); ++i) {
    const int column = static_cast<int>(i) % grid.x;
    const int row = static_cast<int>(i) / grid.x;
    SetChildRect(*children[i], Axis::Horizontal, startX + column * (cellSize.x + spacing.x), cellSize.x);
    SetChildRect(*children[i], Axis::Vertical, startY + row * (cellSize.y + spacing.y), cellSize.y);
  }
}

float GridLayoutGroup::PreferredSize(RectTransform& self, Axis axis, float width) {
  const int count = static_cast<int>(LayoutChildren(self).size());
  if (axis == Axis::Horizontal) {
    int columns = GridSize(count, width).x;
    // The flexible wish ignores the width on offer and aims for a near-square block: 5 children
    // ask for 3 columns.
    if (constraint == Constraint::Flexible) columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
    columns = std::max(1, std::min(columns, std::max(count, 1)));
    return padding.left + padding.right + columns * cellSize.x + (columns - 1) * spacing.x;
  }
  const int rows = GridSize(count, width).y;
  return padding.top + padding.bottom + rows * cellSize.y + (rows - 1) * spacing.y;
}

}  // namespace engine
