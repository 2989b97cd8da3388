#pragma once
// An opaque RGBA picture in memory (8 bits a channel, rows top to bottom)
// that shapes are blended into.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/CoverageRasterizer.h"

namespace engine {

class PixelBuffer {
 public:
  PixelBuffer(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  void Resize(int width, int height);
  void Clear(Color color);

  // Blends `color` over the covered pixels, each coverage value multiplied
  // by `keep` when given (laid out like the coverage).
  void Blend(const Coverage& coverage, Color color, const std::vector<float>* keep);

  Color PixelAt(int x, int y) const;
  const std::uint8_t* Pixels() const { return pixels.data(); }
  std::uint8_t* MutablePixels() { return pixels.data(); }

 private:
  int width;
  int height;
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
