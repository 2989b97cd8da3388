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

// A resolved shape: coverage of `area`, row by row (`area.width` values a
// row), valid only from rowStart[y] to rowEnd[y] (exclusive) of each row;
// everything outside those spans is uncovered.
struct Coverage {
  PixelRect area;
  const float* values;
  const int* rowStart;
  const int* rowEnd;
};

class CoverageRasterizer {
 public:
  // Starts a shape limited to `area`; coverage outside it is not kept.
  void Begin(PixelRect area);
  void AddPath(const std::vector<glm::vec2>& path);
  // The coverage of the shape; valid until the next Begin.
  Coverage Resolve();
  PixelRect Area() const { return area; }

 private:
  void AddLine(glm::vec2 p0, glm::vec2 p1);
  void AddClippedLine(glm::vec2 p0, glm::vec2 p1);

  PixelRect area;
  // (width + 1) cells a row: signed area changes. Resolve clears what it
  // reads and writes the coverage (`width` values a row) into the same
  // cells, behind what it has read: a shape as large as the board needs
  // one buffer, not two. Begin clears those values, so the cells are all
  // zero when a shape starts.
  std::vector<float> accumulation;
  bool holdsCoverage = false;  // Resolve's values are in `accumulation`
  std::vector<int> rowStart;  // first touched cell of each row
  std::vector<int> rowEnd;    // one past the last touched cell
};

}  // namespace engine
