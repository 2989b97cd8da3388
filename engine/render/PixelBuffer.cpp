/*
 * Keeps at least one pixel whatever size is asked for, so a read clamped to the edges has one to
 * land on.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>

namespace engine {

PixelBuffer::PixelBuffer(int w, int h) : width(0), height(0) { Resize(w, h); }

void PixelBuffer::Resize(int w, int h) {
  width = std::max(w, 1);
  height = std::max(h, 1);
  // Resizing drops the old picture: each byte becomes 255, opaque white.
  pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
}

Color PixelBuffer::PixelAt(int x, int y) const {
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const std::uint8_t* p = pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
