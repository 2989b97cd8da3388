#include "engine/ui/ShapeCache.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include <glm/glm.hpp>

#include "engine/ui/ShapeOutline.h"

namespace engine {
namespace {

constexpr int MAX_SIZE = 1024;
// Past this many pictures the cache starts over (animated sizes).
constexpr size_t MAX_ENTRIES = 512;

// A pixel whose samples all lie farther than this from every edge is whole
// or empty: the shapes' own tests cannot be moved across an edge by rounding
// from there (their errors are a few millionths).
constexpr float SURE_MARGIN = 1e-3f;

std::map<std::tuple<int, int>, std::shared_ptr<const Picture>>& cache() {
  static std::map<std::tuple<int, int>, std::shared_ptr<const Picture>> c;
  return c;
}

// Fills the size x size RGBA pixels `px`: white, as opaque as `shape`
// covers each pixel. Only pixels near an edge are sampled. A pixel whose
// centre is clear of every edge by more than its half diagonal lies wholly
// on one side, as its centre does; and the pixels after it on the row whose
// squares fit in that same clear disc are on that side too, so they are
// filled without asking the shape again. Nothing here has a destructor, so
// that in the browser build the shape is called directly for every sample
// rather than through the page's exception trampolines.
void Cover(int size, const Outline& shape, std::uint8_t* px) {
  const float inv = 1.0f / static_cast<float>(size);
  const float reach = 0.70710678f * inv + SURE_MARGIN;  // half a pixel's diagonal, and the margin
  for (int y = 0; y < size; ++y) {
    std::uint8_t* row = px + y * size * 4;
    for (int x = 0; x < size;) {
      const glm::vec2 centre{(static_cast<float>(x) + 0.5f) * inv, (static_cast<float>(y) + 0.5f) * inv};
      const float clear = shape.clearance(centre);
      int alpha = 0;
      int run = 1;
      if (clear > reach) {
        alpha = shape.inside(centre) ? 255 : 0;
        // Pixels k further on stay in the clear disc while k * inv + reach < clear.
        run += std::max(0, static_cast<int>((clear - reach) * static_cast<float>(size)) - 1);
      } else {
        alpha = SampledAlpha(size, x, y, shape.inside);
      }
      for (const int last = std::min(size, x + run); x < last; ++x) {
        std::uint8_t* p = row + x * 4;
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<std::uint8_t>(alpha);
      }
    }
  }
}

// Rasterised when first drawn, and again after its texture went: a shape
// is held whole in memory only by its texture, while it is drawn.
std::shared_ptr<const Picture> Rasterise(int size, const Outline& shape) {
  return std::make_shared<Picture>(size, size, [size, shape](std::uint8_t* px) { Cover(size, shape, px); });
}

std::shared_ptr<const Picture> Cached(int kind, int size, const std::function<Outline()>& make) {
  size = std::clamp(size, 1, MAX_SIZE);
  auto& c = cache();
  const auto key = std::make_tuple(kind, size);
  if (auto it = c.find(key); it != c.end()) return it->second;
  if (c.size() >= MAX_ENTRIES) c.clear();
  return c.emplace(key, Rasterise(size, make())).first->second;
}

}  // namespace

std::shared_ptr<const Picture> ShapeCache::Circle(int diameter) {
  return Cached(-1, diameter, [] { return CircleOutline(); });
}

std::shared_ptr<const Picture> ShapeCache::RoundedCorner(int radius) {
  radius = std::clamp(radius, 1, MAX_SIZE / 2 - 1);
  const int size = radius * 2 + 2;
  return Cached(-2, size, [radius, size] { return CornerOutline(radius, size); });
}

std::shared_ptr<const Picture> ShapeCache::Icon(IconKind kind, int size) {
  return Cached(static_cast<int>(kind), size, [kind] { return IconOutline(kind); });
}

void ShapeCache::Clear() { cache().clear(); }

}  // namespace engine
