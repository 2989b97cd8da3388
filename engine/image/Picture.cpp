/*
 * Keeps RGBA pixels that need not be held at every moment. Pixel access goes through Painted,
 * which refills an empty buffer by clearing it and running the repaint callback, if one is set.
 * Fill and Resize raise the version themselves, whereas SetPixel leaves that to its caller.
 */
#include "engine/image/Picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

std::uint64_t NextKey() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

// The size is taken from this->width and this->height, the clamped members, because the bare names
// are the parameters, which may be zero or negative.
Picture::Picture(int width, int height)
    : width(std::max(width, 1)), height(std::max(height, 1)), key(NextKey()),
      pixels(static_cast<size_t>(this->width) * static_cast<size_t>(this->height) * 4, 0) {}

Picture::Picture(int width, int height, std::function<void(std::uint8_t* pixels)> repaint)
    : width(std::max(width, 1)), height(std::max(height, 1)), key(NextKey()), repaint(std::move(repaint)) {}

void Picture::SetRepaint(std::function<void(std::uint8_t* pixels)> paint) { repaint = std::move(paint); }

void Picture::LetPixelsGo() const {
  // Swapping with a temporary frees the memory, which clear() would keep as capacity.
  if (repaint || keptByBackend) std::vector<std::uint8_t>().swap(pixels);
}

std::vector<std::uint8_t>& Picture::Painted() const {
  // Both sides are at least 1, so empty means "not held", never "no area".
  if (pixels.empty()) {
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    if (repaint) repaint(pixels.data());
  }
  return pixels;
}

void Picture::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // With width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  std::uint8_t* p = &Painted()[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  p[0] = Color::ChannelByte(c.r);
  p[1] = Color::ChannelByte(c.g);
  p[2] = Color::ChannelByte(c.b);
  p[3] = Color::ChannelByte(c.a);
}

Color Picture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const std::uint8_t* p = &Painted()[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Picture::Fill(const Color& c) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) SetPixel(x, y, c);
  }
  Touch();
}

void Picture::Resize(int w, int h) {
  repaint = nullptr;  // what the owner paints next is the picture now
  width = std::max(w, 1);
  height = std::max(h, 1);
  pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  Touch();
}

}  // namespace engine
