#pragma once
// Draws a picture on a turned quad straight into an ARGB8888 frame in
// memory, to the pixel as SDL 2's software renderer draws the same
// SDL_RenderGeometry call (corners clockwise from the top left, indexed
// 0 1 2 0 2 3, one colour, blended), in a fraction of its time.
//
// SDL maps such a quad as two triangles and takes every pixel of them
// through its generic blitter: each pixel's format decoded and encoded,
// its picture coordinates found by two 64-bit divisions, its blend by six
// more. Here the same integer steps run with the divisions made
// incremental or looked up, over only the pixels inside each row, so the
// numbers and the pixels are SDL's own.
#include <SDL.h>

namespace engine {

class PixelBuffer;
class Picture;

class TurnedQuads {
 public:
  // Blends `picture` on the quad into `frame`, within `clip` (inside the
  // frame); SDL's queued drawing must be flushed first. False, with
  // nothing drawn, for a quad SDL takes otherwise (one it copies upright,
  // one whose corners differ in colour) or one whose numbers overflow in
  // SDL: those are SDL's to draw.
  static bool Draw(PixelBuffer& frame, const SDL_Rect& clip, const Picture& picture, const SDL_Vertex corners[4]);
};

}  // namespace engine
