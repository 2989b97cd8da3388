#pragma once
// Fills a rectangle with a translucent colour straight into an ARGB8888
// frame in memory, to the pixel as SDL 2's software renderer fills it
// (SDL_RenderFillRect in SDL_BLENDMODE_BLEND), several times faster.
//
// SDL blends a fill pixel by pixel, each channel apart with a division; a
// page's dimming backdrop covers the whole screen, so at phone sizes that
// alone took milliseconds a frame. Here the same integer steps run on the
// channels of four pixels at once, with the division by 255 made exact by
// shifts, so the numbers and the pixels are SDL's own.
#include <SDL.h>

namespace engine {

class PixelBuffer;

class BlendedFill {
 public:
  // The pixels SDL's software renderer fills for `rect` (it cuts the
  // corner and the size to whole pixels apart, and fills one pixel at least).
  static SDL_Rect PixelsOf(const SDL_FRect& rect);
  // Blends `color` over the pixels of `rect` within `clip` and the frame;
  // SDL's queued drawing must be flushed first.
  static void Fill(PixelBuffer& frame, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color color);
};

}  // namespace engine
