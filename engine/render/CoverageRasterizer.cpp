#include "engine/render/CoverageRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CoverageRasterizer::Begin(PixelRect rect) {
  if (holdsCoverage) {
    for (int y = 0; y < area.height; ++y) {
      float* values = accumulation.data() + static_cast<size_t>(y) * static_cast<size_t>(area.width);
      std::fill(values + rowStart[static_cast<size_t>(y)], values + rowEnd[static_cast<size_t>(y)], 0.0f);
    }
    holdsCoverage = false;
  }
  area = rect;
  if (area.Empty()) return;
  const size_t cells = static_cast<size_t>(area.width + 1) * static_cast<size_t>(area.height);
  if (accumulation.size() < cells) accumulation.resize(cells, 0.0f);
  rowStart.assign(static_cast<size_t>(area.height), area.width + 1);
  rowEnd.assign(static_cast<size_t>(area.height), 0);
}

void CoverageRasterizer::AddPath(const std::vector<glm::vec2>& path) {
  if (area.Empty() || path.size() < 3) return;
  const glm::vec2 origin(static_cast<float>(area.x), static_cast<float>(area.y));
  for (size_t i = 0; i < path.size(); ++i) {
    // The modulo joins the last point to the first, so paths need not repeat their first point.
    AddClippedLine(path[i] - origin, path[(i + 1) % path.size()] - origin);
  }
}

// Parts of a line left or right of the area still decide the coverage of
// what lies to their right, so they are moved onto the area's edge instead
// of being dropped.
void CoverageRasterizer::AddClippedLine(glm::vec2 p0, glm::vec2 p1) {
  const float w = static_cast<float>(area.width);
  // For w = 10, a line from x = -5 to x = 15 is cut at 0.25 and 0.75. Clamping then makes the
  // outer pieces vertical, at x = 0 and x = 10, and leaves the middle one as it is.
  float cuts[4] = {0.0f, 1.0f, 1.0f, 1.0f};
  int count = 1;  // 0, then up to two crossings in order, then 1
  for (float edge : {0.0f, w}) {
    if ((p0.x < edge) != (p1.x < edge) && p0.x != p1.x) {
      const float t = (edge - p0.x) / (p1.x - p0.x);
      if (t > 0.0f && t < 1.0f) cuts[count++] = t;
    }
  }
  // A line running right to left meets edge 0 at the larger t, so its cuts are found in reverse.
  if (count == 3 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
  cuts[count++] = 1.0f;
  for (int i = 0; i + 1 < count; ++i) {
    glm::vec2 a = p0 + (p1 - p0) * cuts[i];
    glm::vec2 b = p0 + (p1 - p0) * cuts[i + 1];
    a.x = std::clamp(a.x, 0.0f, w);
    b.x = std::clamp(b.x, 0.0f, w);
    AddLine(a, b);
  }
}

// Accumulates, for each pixel the line passes, the signed area it adds to
// the pixel and hands the rest on to the pixel at its right; a running sum
// along the row then gives the winding-weighted area.
void CoverageRasterizer::AddLine(glm::vec2 p0, glm::vec2 p1) {
  if (p0.y == p1.y) return;
  float dir = 1.0f;
  if (p0.y > p1.y) {
    std::swap(p0, p1);
    dir = -1.0f;
  }
  const float height = static_cast<float>(area.height);
  if (p1.y <= 0.0f || p0.y >= height) return;
  const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
  float x = p0.x;
  float yStart = p0.y;
  if (yStart < 0.0f) {
    // Moves x along the line to where it enters the area at y = 0.
    x -= yStart * dxdy;
    yStart = 0.0f;
  }
  const float yEnd = std::min(p1.y, height);
  const size_t stride = static_cast<size_t>(area.width) + 1;
  const int lastColumn = area.width;
  for (int y = static_cast<int>(yStart); static_cast<float>(y) < yEnd; ++y) {
    float* row = accumulation.data() + static_cast<size_t>(y) * stride;
    const float dy = std::min(static_cast<float>(y + 1), yEnd) - std::max(static_cast<float>(y), yStart);
    const float xNext = x + dxdy * dy;
    const float d = dy * dir;
    const float left = std::min(x, xNext);
    const float right = std::max(x, xNext);
    const int leftCell = std::min(static_cast<int>(left), lastColumn);
    const int rightCell = std::min(static_cast<int>(std::ceil(right)), lastColumn);
    rowStart[static_cast<size_t>(y)] = std::min(rowStart[static_cast<size_t>(y)], leftCell);
    // A vertical line at x = 3 has leftCell = rightCell = 3 yet also writes cell 4, so the
    // exclusive end has to be rightCell + 2.
    rowEnd[static_cast<size_t>(y)] = std::max(rowEnd[static_cast<size_t>(y)], std::min(rightCell + 2, lastColumn + 1));
    if (rightCell <= leftCell + 1) {
      // `mid` is the line's mean distance from the cell's left side. A full-height line at x =
      // 2.25 adds 0.75 to cell 2 and 0.25 to cell 3, so the sum is 1 from cell 3 on.
      const float mid = 0.5f * (x + xNext) - static_cast<float>(leftCell);
      row[leftCell] += d - d * mid;
      if (leftCell + 1 <= lastColumn) row[leftCell + 1] += d * mid;
    } else {
      // `s` is the share of the row's height the line climbs per pixel of width. From x = 0.5 to
      // 2.5 it is 0.5, and the cells get 0.0625, 0.4375, 0.4375 and 0.0625, which add up to 1.
      const float s = 1.0f / (right - left);
      const float leftFrac = left - static_cast<float>(leftCell);
      const float a0 = 0.5f * s * (1.0f - leftFrac) * (1.0f - leftFrac);
      const float rightFrac = right - static_cast<float>(rightCell) + 1.0f;
      const float am = 0.5f * s * rightFrac * rightFrac;
      row[leftCell] += d * a0;
      if (rightCell == leftCell + 2) {
        row[leftCell + 1] += d * (1.0f - a0 - am);
      } else {
        const float a1 = s * (1.5f - leftFrac);
        row[leftCell + 1] += d * (a1 - a0);
        for (int xi = leftCell + 2; xi < rightCell - 1; ++xi) row[xi] += d * s;
        const float a2 = a1 + static_cast<float>(rightCell - leftCell - 3) * s;
        row[rightCell - 1] += d * (1.0f - a2 - am);
      }
      row[rightCell] += d * am;
    }
    x = xNext;
  }
}

Coverage CoverageRasterizer::Resolve() {
  Coverage out{area, accumulation.data(), rowStart.data(), rowEnd.data()};
  if (area.Empty()) return out;
  holdsCoverage = true;
  const size_t stride = static_cast<size_t>(area.width) + 1;
  for (int y = 0; y < area.height; ++y) {
    int& start = rowStart[static_cast<size_t>(y)];
    int& end = rowEnd[static_cast<size_t>(y)];
    float* row = accumulation.data() + static_cast<size_t>(y) * stride;
    // Row y's values start y cells before its accumulation: each value
    // lands on a cell already read (or, in the first row, the one just read).
    float* values = accumulation.data() + static_cast<size_t>(y) * static_cast<size_t>(area.width);
    float sum = 0.0f;
    const int last = std::min(end, area.width);
    for (int x = start; x < last; ++x) {
      sum += row[x];
      row[x] = 0.0f;
      float c = std::fabs(sum);
      // Even-odd: winding 2 is outside again.
      if (c > 1.0f) [[unlikely]] {
        c = std::fmod(c, 2.0f);
        if (c > 1.0f) c = 2.0f - c;
      }
      values[x] = c;
    }
    if (end > area.width) row[area.width] = 0.0f;  // the spill cell right of the area
    end = last;
    if (start > end) start = end;
  }
  return out;
}

}  // namespace engine
