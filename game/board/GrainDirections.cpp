#include "game/board/GrainDirections.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace Brakmor {
namespace {

// Arms are drawn with rounded corners: a plank counts as made of straight
// arms when most of its outline runs straight along x or y.
constexpr float STRAIGHT_SHARE = 0.6f;
// A point lies in an arm when the plank is at most this many arm
// thicknesses across it one way.
constexpr float ARM_SLACK = 1.2f;

bool MadeOfStraightArms(const std::vector<Path2D>& paths) {
  float straight = 0.0f, all = 0.0f;
  for (const Path2D& path : paths) {
    for (size_t i = 0; i < path.size(); ++i) {
      const glm::vec2 d = path[(i + 1) % path.size()] - path[i];
      const float length = std::hypot(d.x, d.y);
      all += length;
      if (std::fabs(d.x) < 1e-4f || std::fabs(d.y) < 1e-4f) straight += length;
    }
  }
  return all > 0.0f && straight >= STRAIGHT_SHARE * all;
}

// Along the line where coordinate `axis` (0: x, 1: y) varies and the other
// is `line`: for each of `count` cells from `from`, `step` apart, the length
// of the run of plank through the cell's centre (even-odd over every path),
// 0 outside the plank.
void RunsAlong(const std::vector<Path2D>& paths, int axis, float line, float from, float step, int count,
               std::vector<float>& crossings, float* runs) {
  const int other = 1 - axis;
  crossings.clear();
  for (const Path2D& path : paths) {
    for (size_t i = 0; i < path.size(); ++i) {
      const glm::vec2 a = path[i];
      const glm::vec2 b = path[(i + 1) % path.size()];
      if ((a[other] <= line) == (b[other] <= line)) continue;
      crossings.push_back(a[axis] + (line - a[other]) * (b[axis] - a[axis]) / (b[other] - a[other]));
    }
  }
  std::sort(crossings.begin(), crossings.end());
  size_t span = 0;
  for (int k = 0; k < count; ++k) {
    const float at = from + (static_cast<float>(k) + 0.5f) * step;
    while (span + 1 < crossings.size() && crossings[span + 1] <= at) span += 2;
    const bool inside = span + 1 < crossings.size() && crossings[span] <= at;
    runs[k] = inside ? crossings[span + 1] - crossings[span] : 0.0f;
  }
}

}  // namespace

GrainDirections::GrainDirections(const std::vector<Path2D>& paths, glm::vec2 min, glm::vec2 max, float thickness) {
  const glm::vec2 size = max - min;
  wholeAlongY = size.y > size.x * 1.05f;
  if (!MadeOfStraightArms(paths)) return;
  origin = min;
  columns = std::max(1, static_cast<int>(std::ceil(size.x * CELLS_PER_UNIT)));
  rows = std::max(1, static_cast<int>(std::ceil(size.y * CELLS_PER_UNIT)));
  alongY.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), wholeAlongY ? 1 : 0);
  const float arm = thickness * ARM_SLACK;
  const float cell = 1.0f / CELLS_PER_UNIT;
  std::vector<float> crossings;
  std::vector<float> across(alongY.size());  // the run along x through each cell
  std::vector<float> up(alongY.size());      // along y, stored column by column
  for (int y = 0; y < rows; ++y) {
    const float py = origin.y + (static_cast<float>(y) + 0.5f) * cell;
    RunsAlong(paths, 0, py, origin.x, cell, columns, crossings, &across[static_cast<size_t>(y * columns)]);
  }
  for (int x = 0; x < columns; ++x) {
    const float px = origin.x + (static_cast<float>(x) + 0.5f) * cell;
    RunsAlong(paths, 1, px, origin.y, cell, rows, crossings, &up[static_cast<size_t>(x * rows)]);
  }
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const float h = across[static_cast<size_t>(y * columns + x)];
      const float v = up[static_cast<size_t>(x * rows + y)];
      if (std::min(h, v) > arm || std::max(h, v) <= 0.0f) continue;
      alongY[static_cast<size_t>(y * columns + x)] = v > h ? 1 : 0;
    }
  }
}

std::shared_ptr<const GrainDirections> GrainDirections::Of(PlankType type, float scale) {
  static std::mutex guard;
  static std::map<std::pair<PlankType, float>, std::shared_ptr<const GrainDirections>> made;
  const std::lock_guard lock(guard);
  auto& slot = made[{type, scale}];
  if (!slot) {
    const PlankShape& shape = PlankShape::Of(type);
    std::vector<Path2D> paths = shape.paths;
    for (Path2D& path : paths) {
      for (glm::vec2& p : path) p *= scale;
    }
    slot = std::make_shared<GrainDirections>(paths, shape.min * scale, shape.max * scale,
                                             PlankShape::PLANK_THICKNESS * scale);
  }
  return slot;
}

}  // namespace Brakmor
