#include <gtest/gtest.h>

#include <vector>

#include "engine/render/CoverageRasterizer.h"

namespace {

using engine::Coverage;
using engine::CoverageRasterizer;
using engine::PixelRect;

// A slanted quadrilateral over most of `area`, its corners off the pixel grid.
std::vector<glm::vec2> QuadIn(PixelRect area) {
  const auto at = [&](float u, float v) {
    return glm::vec2(static_cast<float>(area.x) + u * static_cast<float>(area.width),
                     static_cast<float>(area.y) + v * static_cast<float>(area.height));
  };
  return {at(0.13f, 0.07f), at(0.91f, 0.21f), at(0.77f, 0.93f), at(0.05f, 0.71f)};
}

std::vector<float> Spans(const Coverage& c) {
  std::vector<float> out;
  for (int y = 0; y < c.area.height; ++y) {
    out.push_back(static_cast<float>(c.rowStart[y]));
    out.push_back(static_cast<float>(c.rowEnd[y]));
    for (int x = c.rowStart[y]; x < c.rowEnd[y]; ++x) out.push_back(c.values[y * c.area.width + x]);
  }
  return out;
}

// The coverage is written over the cells it is summed from: a shape
// resolved after others, of any size, comes out as on a fresh rasterizer.
TEST(CoverageRasterizerTest, AShapeAfterOthersResolvesAsOnAFreshRasterizer) {
  const struct {
    PixelRect before;
    PixelRect after;
  } cases[] = {
      {{0, 0, 300, 200}, {0, 0, 40, 30}},   // a large shape, then a small one
      {{0, 0, 40, 30}, {0, 0, 300, 200}},   // the buffer grows
      {{5, 3, 120, 90}, {2, 1, 97, 131}},   // other widths: other strides
      {{0, 0, 64, 64}, {0, 0, 64, 64}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before.width << "x" << c.before.height << " then " << c.after.width << "x"
                                    << c.after.height);
    CoverageRasterizer fresh;
    fresh.Begin(c.after);
    fresh.AddPath(QuadIn(c.after));
    const std::vector<float> expected = Spans(fresh.Resolve());

    CoverageRasterizer used;
    for (int i = 0; i < 2; ++i) {
      used.Begin(c.before);
      used.AddPath(QuadIn(c.before));
      used.Resolve();
    }
    used.Begin(c.after);
    used.AddPath(QuadIn(c.after));
    EXPECT_EQ(Spans(used.Resolve()), expected);
  }
}

}  // namespace
