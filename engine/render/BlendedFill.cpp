#include "engine/render/BlendedFill.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/PixelBuffer.h"

namespace engine {
namespace {

// x / 255 rounded down, for x up to 255 · 255, in each 16-bit half of the
// word at once: (x + 1 + (x >> 8)) >> 8 is exact there and no half carries
// into the other.
std::uint32_t DivideHalves(std::uint32_t x) {
  return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

}  // namespace

SDL_Rect BlendedFill::PixelsOf(const SDL_FRect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
          std::max(static_cast<int>(rect.h), 1)};
}

void BlendedFill::Fill(PixelBuffer& frame, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color color) {
  const SDL_Rect whole{0, 0, frame.Width(), frame.Height()};
  SDL_Rect inside{};
  SDL_Rect area{};
  if (!SDL_IntersectRect(&clip, &whole, &inside) || !SDL_IntersectRect(&rect, &inside, &area)) return;
  // SDL premultiplies the colour by its alpha, then keeps of each channel
  // (alpha too) its share left uncovered and adds the colour:
  // d = d · (255 − a) / 255 + s, every division rounded down.
  const std::uint32_t a = color.a;
  const std::uint32_t left = 255u - a;
  const std::uint32_t r = color.r * a / 255u, g = color.g * a / 255u, b = color.b * a / 255u;
  const std::uint32_t addRedBlue = (r << 16) | b;
  const std::uint32_t addAlphaGreen = (a << 16) | g;
  std::uint32_t* row = frame.MutableWords() + static_cast<std::ptrdiff_t>(area.y) * frame.Width() + area.x;
  for (int y = 0; y < area.h; ++y, row += frame.Width()) {
    for (int x = 0; x < area.w; ++x) {
      const std::uint32_t d = row[x];
      const std::uint32_t redBlue = DivideHalves((d & 0x00ff00ffu) * left) + addRedBlue;
      const std::uint32_t alphaGreen = DivideHalves(((d >> 8) & 0x00ff00ffu) * left) + addAlphaGreen;
      row[x] = (alphaGreen << 8) | redBlue;
    }
  }
}

}  // namespace engine
