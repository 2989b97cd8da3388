#pragma once
// The outline of every plank type, in board units around the plank's centre,
// and the natural spots for its holes. Skins draw and collide with these
// outlines; the level tools check hole placement against them.
//
// Units: neighbouring hole spots are 1 board unit apart on straight planks;
// a plank is PLANK_THICKNESS thick, so a hole of HOLE_RADIUS keeps a rim.
#include <vector>

#include <glm/glm.hpp>

#include "game/level/PlankType.h"

namespace Brakmor {

using Path2D = std::vector<glm::vec2>;

struct PlankShape {
  static constexpr float PLANK_THICKNESS = 0.72f;
  static constexpr float HOLE_RADIUS = 0.2f;

  // The first path is the outline (counter-clockwise); any further paths are
  // holes through the plank (clockwise), e.g. the middle of the donut.
  std::vector<Path2D> paths;
  // Where holes sit naturally: arm ends, corners, centres.
  std::vector<glm::vec2> holeSpots;
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  // Whether `point` lies inside the plank with at least `margin` of plank
  // around it (even-odd over all paths).
  bool Contains(glm::vec2 point, float margin = 0.0f) const;

  static const PlankShape& Of(PlankType type);
};

}  // namespace Brakmor
