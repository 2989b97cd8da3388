// The shapes drawn in code are as opaque, pixel by pixel, as 4 × 4 samples
// of the pixel find them inside the shape, at any size: the pixels surely
// inside or out, which are not sampled, come out the same as the sampled
// edge would have.
#include <gtest/gtest.h>

#include <functional>

#include <glm/glm.hpp>

#include "engine/ui/ShapeCache.h"
#include "engine/ui/ShapeOutline.h"

using namespace engine;

namespace {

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
    const std::function<bool(glm::vec2)> inside = circle ? CircleOutline().inside : CornerOutline(c.size, size).inside;
    int wrong = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) wrong += picture->Pixels()[(y * size + x) * 4 + 3] != SampledAlpha(size, x, y, inside);
    }
    EXPECT_EQ(wrong, 0) << c.name << " " << c.size;
  }
  ShapeCache::Clear();
}

// The icons, at the sizes the pages make them (the complete page's star as
// it pops, buttons' glyphs at both phone sizes) and a few small ones.
TEST(ShapeCacheTest, IconsMatchEveryPixelSampled) {
  const IconKind kinds[] = {IconKind::Play, IconKind::Pause, IconKind::Close, IconKind::Check,
                            IconKind::Plus, IconKind::Star,  IconKind::Heart, IconKind::Lock};
  const int sizes[] = {1, 2, 5, 17, 36, 64, 113, 127, 142, 158, 174, 203, 256};
  for (const IconKind kind : kinds) {
    const std::function<bool(glm::vec2)> inside = IconOutline(kind).inside;
    for (const int size : sizes) {
      ShapeCache::Clear();
      const auto picture = ShapeCache::Icon(kind, size);
      int wrong = 0;
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) wrong += picture->Pixels()[(y * size + x) * 4 + 3] != SampledAlpha(size, x, y, inside);
      }
      EXPECT_EQ(wrong, 0) << "icon " << static_cast<int>(kind) << " at " << size;
    }
  }
  ShapeCache::Clear();
}

}  // namespace
