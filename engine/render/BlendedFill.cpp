#include "engine/render/BlendedFill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/render/PixelBuffer.h"

namespace engine {
namespace {

// Four pixels at once, as 16-bit lanes: each lane holds one channel of one
// pixel, two channels a pixel in each of two vectors.
using Words = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

// x / 255 rounded down, for x up to 255 · 255 in each lane:
// (x + 1 + (x >> 8)) >> 8 is exact there and stays within the lane.
Lanes Divide255(Lanes x) { return (x + 1 + (x >> 8)) >> 8; }

// d · left / 255 + add, channel by channel, for two channels of each pixel
// held in the low bytes of its 16-bit halves.
Words BlendHalves(Words halves, std::uint16_t left, Lanes add) {
  return reinterpret_cast<Words>(Divide255(reinterpret_cast<Lanes>(halves) * left) + add);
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
  // Red and blue in the low bytes of each pixel's halves, alpha and green
  // in the high ones, shifted down.
  const auto Pattern = [](std::uint32_t high, std::uint32_t low) {
    const auto h = static_cast<std::uint16_t>(high), l = static_cast<std::uint16_t>(low);
    return Lanes{l, h, l, h, l, h, l, h};
  };
  const Lanes addRedBlue = Pattern(r, b);
  const Lanes addAlphaGreen = Pattern(a, g);
  const auto Blend = [&](Words d) {
    return (BlendHalves((d >> 8) & 0x00ff00ffu, static_cast<std::uint16_t>(left), addAlphaGreen) << 8) |
           BlendHalves(d & 0x00ff00ffu, static_cast<std::uint16_t>(left), addRedBlue);
  };
  std::uint32_t* row = frame.MutableWords() + static_cast<std::ptrdiff_t>(area.y) * frame.Width() + area.x;
  for (int y = 0; y < area.h; ++y, row += frame.Width()) {
    int x = 0;
    for (; x + 4 <= area.w; x += 4) {
      Words d;
      std::memcpy(&d, row + x, sizeof d);
      d = Blend(d);
      std::memcpy(row + x, &d, sizeof d);
    }
    for (; x < area.w; ++x) {
      const Words d{row[x], 0, 0, 0};
      row[x] = Blend(d)[0];
    }
  }
}

}  // namespace engine
