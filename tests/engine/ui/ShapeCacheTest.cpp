// Round shapes are as opaque, pixel by pixel, as 4 × 4 samples of the pixel
// find them inside the shape, at any size: the pixels surely inside or out,
// which are not sampled, come out the same as the sampled edge would have.
#include <gtest/gtest.h>

#include <functional>

#include <glm/glm.hpp>

#include "engine/ui/ShapeCache.h"

using namespace engine;

namespace {

// Every pixel sampled, as the shapes are defined.
int SampledAlpha(int size, int x, int y, const std::function<bool(glm::vec2)>& inside) {
  constexpr int SAMPLES = 4;
  const float inv = 1.0f / static_cast<float>(size);
  int hits = 0;
  for (int sy = 0; sy < SAMPLES; ++sy) {
    for (int sx = 0; sx < SAMPLES; ++sx) {
      const glm::vec2 p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / SAMPLES) * inv,
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / SAMPLES) * inv};
      if (inside(p)) ++hits;
    }
  }
  return hits * 255 / (SAMPLES * SAMPLES);
}

TEST(ShapeCacheTest, RoundShapesMatchEveryPixelSampled) {
  struct Case {
    const char* name;
    int size;  // the diameter, or the corner's radius
  };
  const Case cases[] = {{"circle", 1}, {"circle", 2}, {"circle", 7}, {"circle", 64}, {"circle", 301},
                        {"corner", 1}, {"corner", 3}, {"corner", 24}, {"corner", 130}};
  for (const Case& c : cases) {
    ShapeCache::Clear();
    const bool circle = std::string(c.name) == "circle";
    const auto picture = circle ? ShapeCache::Circle(c.size) : ShapeCache::RoundedCorner(c.size);
    const int size = picture->Width();
    const float r = static_cast<float>(c.size) / static_cast<float>(size);
    const std::function<bool(glm::vec2)> inside = circle ? std::function<bool(glm::vec2)>([](glm::vec2 p) {
      return glm::length(p - glm::vec2(0.5f)) <= 0.5f;
    })
                                                         : [r](glm::vec2 p) {
                                                             return glm::length(p - glm::clamp(p, glm::vec2(r), glm::vec2(1.0f - r))) <= r;
                                                           };
    int wrong = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) wrong += picture->Pixels()[(y * size + x) * 4 + 3] != SampledAlpha(size, x, y, inside);
    }
    EXPECT_EQ(wrong, 0) << c.name << " " << c.size;
  }
  ShapeCache::Clear();
}

}  // namespace
