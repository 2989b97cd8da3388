#pragma once
// An opaque picture in memory, rows top to bottom: a finished frame, as
// screenshots and tests read it. Each pixel is one 32-bit word 0xAARRGGBB
// (SDL's ARGB8888), the layout SDL's software renderer has its fast copies
// and blended fills for; PixelAt and the screenshot writer read it as
// colours, whatever the layout.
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
  // The pixels as 0xAARRGGBB words, `Width()` a row.
  const std::uint32_t* Words() const { return pixels.data(); }
  std::uint32_t* MutableWords() { return pixels.data(); }

 private:
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

}  // namespace engine
