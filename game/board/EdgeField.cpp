/*
 * Stores a plank's outline and hole rims as line segments, then on the first query measures every
 * grid point against all of them. The constructor only gathers edges and bounds; Make fills the
 * grid once under a mutex, and later queries read it without locking.
 */
#include "game/board/EdgeField.h"

#include <cmath>

namespace Brakmor {
namespace {

constexpr float MARGIN = 0.1f;  // grid room around the outline
constexpr int SPOT_SEGMENTS = 24;

}  // namespace

EdgeField::EdgeField(const std::vector<Path2D>& paths, const std::vector<glm::vec2>& holeSpots, float holeRadius) {
  for (const Path2D& path : paths) {
    // j starts at the last point, so the first edge closes the path; an empty path never enters
    // the loop.
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      edges.emplace_back(path[j], path[i]);
      low = glm::min(low, path[i]);
      high = glm::max(high, path[i]);
    }
  }
  // Without an outline the spots are left out too, so Make takes its empty branch and never uses
  // the unset bounds.
  if (edges.empty()) return;
  constexpr float TURN = 6.2831853f / SPOT_SEGMENTS;
  for (const glm::vec2& spot : holeSpots) {
    for (int k = 0; k < SPOT_SEGMENTS; ++k) {
      const float a0 = TURN * static_cast<float>(k);
      const float a1 = TURN * static_cast<float>(k + 1);
      edges.emplace_back(spot + holeRadius * glm::vec2(std::cos(a0), std::sin(a0)),
                         spot + holeRadius * glm::vec2(std::cos(a1), std::sin(a1)));
    }
  }
}

void EdgeField::Make() const {
  const std::lock_guard<std::mutex> lock(making);
  // Relaxed is enough here because the mutex already orders this thread after the one that filled
  // the grid.
  if (made.load(std::memory_order_relaxed)) return;  // another thread made it meanwhile
  Grid& g = grid;
  if (edges.empty()) {
    // Four values fit the default 2 by 2 grid, so every query reads a distance of 1000.
    g.distance.assign(4, 1e3f);
    g.outX.assign(4, 0.0f);
    g.outY.assign(4, 1.0f);
    made.store(true, std::memory_order_release);
    return;
  }
  g.origin = low - glm::vec2(MARGIN);
  const glm::vec2 extent = high - low + glm::vec2(2.0f * MARGIN);
  // An outline 2 units wide has an extent of 2.2: 35.2 cells, rounded up to 36, plus 2 gives 38
  // columns, the last one past the margin.
  g.columns = static_cast<int>(std::ceil(extent.x * CELLS_PER_UNIT)) + 2;
  g.rows = static_cast<int>(std::ceil(extent.y * CELLS_PER_UNIT)) + 2;
  const size_t cells = static_cast<size_t>(g.columns * g.rows);
  g.distance.resize(cells);
  g.outX.resize(cells);
  g.outY.resize(cells);
  for (int y = 0; y < g.rows; ++y) {
    for (int x = 0; x < g.columns; ++x) {
      const glm::vec2 p = g.origin + glm::vec2(static_cast<float>(x), static_cast<float>(y)) / CELLS_PER_UNIT;
      float best = 1e18f;
      glm::vec2 nearest = p;
      for (const auto& [a, b] : edges) {
        const glm::vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // Clamping keeps the nearest point on the segment; a zero-length edge counts as its start
        // point.
        const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const glm::vec2 q = a + t * ab;
        const glm::vec2 d = q - p;
        const float d2 = glm::dot(d, d);
        if (d2 < best) {
          best = d2;
          nearest = q;
        }
      }
      const size_t i = static_cast<size_t>(y * g.columns + x);
      const float dist = std::sqrt(best);
      // Unsigned: points inside and outside the outline both get a positive distance.
      g.distance[i] = dist;
      // On an edge there is no direction to normalise, so it is zero.
      const glm::vec2 dir = dist > 1e-6f ? (nearest - p) / dist : glm::vec2(0.0f);
      g.outX[i] = dir.x;
      g.outY[i] = dir.y;
    }
  }
  // Must come after the last grid write: it pairs with the acquire load in Made, which then reads
  // without the lock.
  made.store(true, std::memory_order_release);
}

}  // namespace Brakmor
