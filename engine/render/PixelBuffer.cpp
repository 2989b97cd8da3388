/*
 * Holds a frame as one run of words that is never empty, so clamped reads land on a pixel.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>

namespace engine {

PixelBuffer::PixelBuffer(int w, int h) : width(0), height(0) { Resize(w, h); }

// A size below 1 becomes 1, and the old picture is lost: each word turns opaque white.
void PixelBuffer::Resize(int w, int h) {
  width = std::max(w, 1);
  height = std::max(h, 1);
  pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xffffffffu);
}

Color PixelBuffer::PixelAt(int x, int y) const {
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const std::uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  const auto Channel = [p](int shift) { return static_cast<float>((p >> shift) & 0xffu) / 255.0f; };
  return {Channel(16), Channel(8), Channel(0), Channel(24)};
}

}  // namespace engine
