#pragma once
// Point tests against plank outlines (paths in one plane, holes included).
#include <vector>

#include <glm/glm.hpp>

#include "game/board/PlankShape.h"

namespace Brakmor {

// Whether `point` lies inside the paths by the even-odd rule, so a point in
// a hole of the outline (the donut's middle) is outside.
bool InsideEvenOdd(const std::vector<Path2D>& paths, glm::vec2 point);

// Distance from `p` to the segment from `a` to `b`.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b);

}  // namespace Brakmor
