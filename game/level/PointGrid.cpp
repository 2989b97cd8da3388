/*
 * Sorts point numbers into cells once; the points themselves are held by reference, so the vector
 * must outlive the grid unchanged.
 */
#include "game/level/PointGrid.h"

#include <algorithm>
#include <cmath>

namespace Brakmor {

PointGrid::PointGrid(const std::vector<glm::vec2>& points, float reach) : points(points), reach(reach) {
  cells.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) cells[Key(CellOf(points[i]))].push_back(static_cast<int>(i));
}

glm::ivec2 PointGrid::CellOf(glm::vec2 p) const {
  // Far-off points share the outermost cells rather than overflow.
  const auto axis = [this](float v) {
    // Rounding down keeps cells equal across zero: with reach 0.1, -0.05 falls in cell -1, not 0.
    return static_cast<int>(std::clamp(std::floor(v / reach), -1.0e9f, 1.0e9f));
  };
  return {axis(p.x), axis(p.y)};
}

std::int64_t PointGrid::Key(glm::ivec2 cell) {
  // The unsigned step keeps a negative y from spreading its sign bits over x's half.
  return (static_cast<std::int64_t>(cell.x) << 32) ^ static_cast<std::uint32_t>(cell.y);
}

}  // namespace Brakmor
