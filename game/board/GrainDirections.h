#pragma once
// Which way the grain runs at each point of a plank. A plank made of straight
// arms (an L, a U, an E, a plus) has its grain along each arm, so the foot of
// an L runs across its leg and butts against it as in a joined frame; where
// arms cross, and on every other plank (rings, stars, triangles, squares),
// the grain runs along the plank's longer side. Worked out once per shape and
// size: every skin drawing that plank shares it.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "game/board/PlankShape.h"

namespace Brakmor {

class GrainDirections {
 public:
  // Grid cells per board unit.
  static constexpr float CELLS_PER_UNIT = 20.0f;

  // `paths` as PlankShape's, within `min`..`max`; arms are `thickness` thick.
  GrainDirections(const std::vector<Path2D>& paths, glm::vec2 min, glm::vec2 max, float thickness);

  // The grain of the plank type's shape drawn `scale` times its size, made
  // on first use.
  static std::shared_ptr<const GrainDirections> Of(PlankType type, float scale);

  // Whether the grain at `p` runs along y (else along x).
  bool AlongY(glm::vec2 p) const {
    if (alongY.empty()) return wholeAlongY;
    const int x = std::clamp(static_cast<int>((p.x - origin.x) * CELLS_PER_UNIT), 0, columns - 1);
    const int y = std::clamp(static_cast<int>((p.y - origin.y) * CELLS_PER_UNIT), 0, rows - 1);
    return alongY[static_cast<size_t>(y * columns + x)] != 0;
  }

 private:
  bool wholeAlongY = false;
  glm::vec2 origin{0.0f};
  int columns = 0;
  int rows = 0;
  std::vector<std::uint8_t> alongY;  // per cell; empty: wholeAlongY everywhere
};

}  // namespace Brakmor
