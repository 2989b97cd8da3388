#pragma once
// The outlines of the shapes drawn in code, in a 0..1 square with y down:
// whether a point is inside, and how far it is from the nearest edge, so
// that only the pixels an edge crosses need sampling.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/ui/ShapeCache.h"

namespace engine {

struct Outline {
  std::function<bool(glm::vec2)> inside;
  // The distance to the nearest edge, or less, never more: it grows no
  // faster than the point moves, as a distance does.
  std::function<float(glm::vec2)> clearance;
};

// How opaque pixel (x, y) of a picture `size` pixels wide is: the share of
// its 4 x 4 samples found inside.
int SampledAlpha(int size, int x, int y, const std::function<bool(glm::vec2)>& inside);

Outline CircleOutline();
// The rounded square of ShapeCache::RoundedCorner, `size` pixels wide.
Outline CornerOutline(int radius, int size);
Outline IconOutline(IconKind kind);

}  // namespace engine
