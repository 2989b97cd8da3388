#pragma once
// An opaque RGBA picture in memory (8 bits a channel, rows top to bottom):
// a finished frame, as screenshots and tests read it.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class PixelBuffer {
 public:
  PixelBuffer(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  void Resize(int width, int height);

  Color PixelAt(int x, int y) const;
  const std::uint8_t* Pixels() const { return pixels.data(); }
  std::uint8_t* MutablePixels() { return pixels.data(); }

 private:
  int width;
  int height;
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
