#include "engine/ui/ShapeCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <tuple>
#include <utility>

#include <glm/glm.hpp>

namespace engine {
namespace {

constexpr int MAX_SIZE = 1024;
// Sub-samples per pixel side for edge coverage.
constexpr int SAMPLES = 4;
// Past this many pictures the cache starts over (animated sizes).
constexpr size_t MAX_ENTRIES = 512;

using Inside = std::function<bool(glm::vec2)>;  // point in 0..1 square, y down
// Whether a pixel's square (corners `low`, `high` in the same units) lies
// inside the shape (1) or outside it (0) by far more than rounding could
// move a sample, or may hold its edge (-1).
using Sure = std::function<int(glm::vec2 low, glm::vec2 high)>;

// A square is surely in or out of a round shape of `radius` when its
// farthest point (a corner, given) is well within it, or its nearest well
// beyond.
constexpr float SURE_MARGIN = 1e-3f;
int SurelyWithin(float nearest, float farthest, float radius) {
  if (farthest <= radius - SURE_MARGIN) return 1;
  if (nearest > radius + SURE_MARGIN) return 0;
  return -1;
}

float FarthestCorner(glm::vec2 low, glm::vec2 high, const std::function<float(glm::vec2)>& distance) {
  return std::max({distance(low), distance(high), distance({low.x, high.y}), distance({high.x, low.y})});
}

std::map<std::tuple<int, int>, std::shared_ptr<const Picture>>& cache() {
  static std::map<std::tuple<int, int>, std::shared_ptr<const Picture>> c;
  return c;
}

// Fills the size x size RGBA pixels `px`: white, as opaque as `inside` covers
// each pixel. Nothing here has a destructor, so that in the browser build the
// shape is called directly for every sample rather than through the page's
// exception trampolines.
void Cover(int size, const Inside& inside, const Sure& sure, std::uint8_t* px) {
  const float inv = 1.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      std::uint8_t* p = px + (y * size + x) * 4;
      p[0] = p[1] = p[2] = 255;
      // Only pixels on the edge are sampled: the rest are whole or empty.
      const int known = sure ? sure(glm::vec2(static_cast<float>(x), static_cast<float>(y)) * inv,
                                    glm::vec2(static_cast<float>(x + 1), static_cast<float>(y + 1)) * inv)
                             : -1;
      if (known >= 0) {
        p[3] = known == 1 ? 255 : 0;
        continue;
      }
      int hits = 0;
      for (int sy = 0; sy < SAMPLES; ++sy) {
        for (int sx = 0; sx < SAMPLES; ++sx) {
          const glm::vec2 p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / SAMPLES) * inv,
                            (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / SAMPLES) * inv};
          if (inside(p)) ++hits;
        }
      }
      p[3] = static_cast<std::uint8_t>(hits * 255 / (SAMPLES * SAMPLES));
    }
  }
}

// Rasterised when first drawn, and again after its texture went: a shape
// is held whole in memory only by its texture, while it is drawn.
std::shared_ptr<const Picture> Rasterise(int size, const Inside& inside, const Sure& sure) {
  return std::make_shared<Picture>(size, size,
                                   [size, inside, sure](std::uint8_t* px) { Cover(size, inside, sure, px); });
}

// `make` gives the shape's test and, for round shapes, what is sure of a pixel.
std::shared_ptr<const Picture> Cached(int kind, int size, const std::function<std::pair<Inside, Sure>()>& make) {
  size = std::clamp(size, 1, MAX_SIZE);
  auto& c = cache();
  const auto key = std::make_tuple(kind, size);
  if (auto it = c.find(key); it != c.end()) return it->second;
  if (c.size() >= MAX_ENTRIES) c.clear();
  const auto [inside, sure] = make();
  return c.emplace(key, Rasterise(size, inside, sure)).first->second;
}

// Even-odd test against a closed outline.
bool InPolygon(glm::vec2 p, std::span<const glm::vec2> poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const glm::vec2 a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Within `radius` of the segment a-b.
bool InCapsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t)) <= radius;
}

bool InBox(glm::vec2 p, float x0, float y0, float x1, float y1) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }

Inside IconShape(IconKind kind) {
  switch (kind) {
    case IconKind::Play:
      return [](glm::vec2 p) {
        static const std::array<glm::vec2, 3> TRIANGLE{{{0.28f, 0.18f}, {0.84f, 0.5f}, {0.28f, 0.82f}}};
        return InPolygon(p, TRIANGLE);
      };
    case IconKind::Pause:
      return [](glm::vec2 p) { return InBox(p, 0.24f, 0.18f, 0.42f, 0.82f) || InBox(p, 0.58f, 0.18f, 0.76f, 0.82f); };
    case IconKind::Close:
      return [](glm::vec2 p) {
        return InCapsule(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.085f) ||
               InCapsule(p, {0.78f, 0.22f}, {0.22f, 0.78f}, 0.085f);
      };
    case IconKind::Check:
      return [](glm::vec2 p) {
        return InCapsule(p, {0.18f, 0.52f}, {0.42f, 0.76f}, 0.085f) ||
               InCapsule(p, {0.42f, 0.76f}, {0.84f, 0.26f}, 0.085f);
      };
    case IconKind::Plus:
      return [](glm::vec2 p) { return InBox(p, 0.41f, 0.16f, 0.59f, 0.84f) || InBox(p, 0.16f, 0.41f, 0.84f, 0.59f); };
    case IconKind::Star: {
      std::vector<glm::vec2> star;
      for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 5.0f - 3.14159265f / 2.0f;
        const float r = i % 2 == 0 ? 0.47f : 0.19f;
        star.push_back({0.5f + r * std::cos(angle), 0.53f + r * std::sin(angle)});
      }
      return [star](glm::vec2 p) { return InPolygon(p, star); };
    }
    case IconKind::Heart:
      return [](glm::vec2 p) {
        static const std::array<glm::vec2, 3> POINT{{{0.13f, 0.43f}, {0.87f, 0.43f}, {0.5f, 0.86f}}};
        return glm::length(p - glm::vec2(0.32f, 0.36f)) <= 0.2f || glm::length(p - glm::vec2(0.68f, 0.36f)) <= 0.2f ||
               InPolygon(p, POINT);
      };
    case IconKind::Lock:
      return [](glm::vec2 p) {
        const bool body = InBox(p, 0.2f, 0.45f, 0.8f, 0.88f);
        const float d = glm::length(p - glm::vec2(0.5f, 0.42f));
        const bool shackle = p.y <= 0.45f && d <= 0.26f && d >= 0.16f;
        return body || shackle;
      };
  }
  return [](glm::vec2) { return false; };
}

}  // namespace

std::shared_ptr<const Picture> ShapeCache::Circle(int diameter) {
  return Cached(-1, diameter, [] {
    const auto distance = [](glm::vec2 p) { return glm::length(p - glm::vec2(0.5f)); };
    return std::pair<Inside, Sure>{[distance](glm::vec2 p) { return distance(p) <= 0.5f; },
                                   [distance](glm::vec2 low, glm::vec2 high) {
                                     return SurelyWithin(distance(glm::clamp(glm::vec2(0.5f), low, high)),
                                                         FarthestCorner(low, high, distance), 0.5f);
                                   }};
  });
}

std::shared_ptr<const Picture> ShapeCache::RoundedCorner(int radius) {
  radius = std::clamp(radius, 1, MAX_SIZE / 2 - 1);
  const int size = radius * 2 + 2;
  return Cached(-2, size, [radius, size] {
    const float r = static_cast<float>(radius) / static_cast<float>(size);
    // From the square of the corners' centres, r in from every side.
    const auto distance = [r](glm::vec2 p) { return glm::length(p - glm::clamp(p, glm::vec2(r), glm::vec2(1.0f - r))); };
    return std::pair<Inside, Sure>{[distance, r](glm::vec2 p) { return distance(p) <= r; },
                                   [distance, r](glm::vec2 low, glm::vec2 high) {
                                     const glm::vec2 gap = glm::max(glm::max(glm::vec2(r) - high, low - glm::vec2(1.0f - r)),
                                                                    glm::vec2(0.0f));
                                     return SurelyWithin(glm::length(gap), FarthestCorner(low, high, distance), r);
                                   }};
  });
}

std::shared_ptr<const Picture> ShapeCache::Icon(IconKind kind, int size) {
  return Cached(static_cast<int>(kind), size, [kind] { return std::pair<Inside, Sure>{IconShape(kind), nullptr}; });
}

void ShapeCache::Clear() { cache().clear(); }

}  // namespace engine
