#pragma once
// Points bucketed in square cells as wide as the distance looked for, so
// that finding the points near one costs a few cells, not a pass over all:
// the level checks stay linear however many holes a stage holds.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace Brakmor {

class PointGrid {
 public:
  // `reach`: the largest distance Near is asked about; above 0.
  PointGrid(const std::vector<glm::vec2>& points, float reach);

  // Calls visit(index) for every point within `distance` (<= reach,
  // inclusive) of `p`, in no particular order.
  template <class Visit>
  void Near(glm::vec2 p, float distance, Visit&& visit) const {
    const glm::ivec2 cell = CellOf(p);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const auto it = cells.find(Key(cell + glm::ivec2(dx, dy)));
        if (it == cells.end()) continue;
        for (const int index : it->second) {
          if (glm::distance(points[static_cast<size_t>(index)], p) <= distance) visit(index);
        }
      }
    }
  }

 private:
  glm::ivec2 CellOf(glm::vec2 p) const;
  static std::int64_t Key(glm::ivec2 cell);

  const std::vector<glm::vec2>& points;
  float reach;
  std::unordered_map<std::int64_t, std::vector<int>> cells;
};

}  // namespace Brakmor
