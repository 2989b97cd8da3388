#pragma once
// Turns closed paths in pixel coordinates into anti-aliased coverage, 0..1
// per pixel, by the exact area each pixel has inside the paths (even-odd:
// overlapping paths cut holes). Work is limited to a rectangle of pixels,
// so cost follows the size of the shape on screen.
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

class CoverageRasterizer {
 public:
  // Starts a shape limited to `area`; coverage outside it is not kept.
  void Begin(PixelRect area);
  void AddPath(const std::vector<glm::vec2>& path);
  // Coverage of `Area()`, row by row, `Area().width` values a row.
  const std::vector<float>& Resolve();
  PixelRect Area() const { return area; }

 private:
  void AddLine(glm::vec2 p0, glm::vec2 p1);
  void AddClippedLine(glm::vec2 p0, glm::vec2 p1);

  PixelRect area;
  std::vector<float> accumulation;  // (width + 1) per row: signed area changes
  std::vector<float> coverage;
};

}  // namespace engine
