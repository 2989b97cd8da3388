#pragma once
// How far each point of a plank lies from its nearest edge, and which way
// that edge faces: a grid over the plank's outline (and the rims of its hole
// spots). It shapes the bevel along every edge as one surface, so corners
// and elbows have no seam. The grid is worked out on the first query, not
// when the skin's templates are built: a start-up builds every skin's
// planks, and only the few a level shows are ever drawn.
#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "game/board/PlankShape.h"

namespace Brakmor {

class EdgeField {
 public:
  // Grid cells per board unit.
  static constexpr float CELLS_PER_UNIT = 16.0f;

  struct Sample {
    float distance;  // to the nearest edge, board units
    glm::vec2 out;   // unit direction from the point to that edge
  };

  // Edges of every path, and a circle of `holeRadius` around each spot.
  EdgeField(const std::vector<Path2D>& paths, const std::vector<glm::vec2>& holeSpots, float holeRadius);

  // Between grid points; points off the grid take its nearest border value.
  // Safe from any thread; the first query works the grid out.
  Sample At(glm::vec2 p) const {
    const Grid& g = Made();
    const Cell c = g.CellOf(p);
    return {g.Mix(g.distance, c), {g.Mix(g.outX, c), g.Mix(g.outY, c)}};
  }
  // The distance alone, as At(p).distance.
  float DistanceAt(glm::vec2 p) const {
    const Grid& g = Made();
    return g.Mix(g.distance, g.CellOf(p));
  }

 private:
  struct Cell {
    size_t i;  // the grid point below and left of the point
    float fx, fy;
  };
  struct Grid {
    Cell CellOf(glm::vec2 p) const {
      const float gx = std::clamp((p.x - origin.x) * CELLS_PER_UNIT, 0.0f, static_cast<float>(columns - 1) - 0.001f);
      const float gy = std::clamp((p.y - origin.y) * CELLS_PER_UNIT, 0.0f, static_cast<float>(rows - 1) - 0.001f);
      const int x = static_cast<int>(gx);
      const int y = static_cast<int>(gy);
      return {static_cast<size_t>(y * columns + x), gx - static_cast<float>(x), gy - static_cast<float>(y)};
    }
    float Mix(const std::vector<float>& v, const Cell& c) const {
      const size_t j = c.i + static_cast<size_t>(columns);
      const float top = v[c.i] + (v[c.i + 1] - v[c.i]) * c.fx;
      const float bottom = v[j] + (v[j + 1] - v[j]) * c.fx;
      return top + (bottom - top) * c.fy;
    }

    glm::vec2 origin{0.0f};
    int columns = 2;
    int rows = 2;
    std::vector<float> distance;
    std::vector<float> outX;
    std::vector<float> outY;
  };

  const Grid& Made() const {
    if (!made.load(std::memory_order_acquire)) Make();
    return grid;
  }
  void Make() const;

  std::vector<std::pair<glm::vec2, glm::vec2>> edges;
  glm::vec2 low{1e9f};
  glm::vec2 high{-1e9f};
  mutable std::mutex making;
  mutable std::atomic<bool> made{false};
  mutable Grid grid;
};

}  // namespace Brakmor
