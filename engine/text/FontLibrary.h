#pragma once
// The game's fonts (DejaVu Sans, regular and bold), opened once per pixel
// size and kept until the end of the run. Sizes are font pixel sizes
// (the em height in pixels).
struct _TTF_Font;

namespace engine {

class FontLibrary {
 public:
  // nullptr when the font file cannot be opened (logged once per size).
  static _TTF_Font* Get(int pixelSize, bool bold);
  // Distance between baselines of two lines, and ascent, in pixels.
  static int LineSkip(int pixelSize, bool bold);
  static int Ascent(int pixelSize, bool bold);
  static int Height(int pixelSize, bool bold);
};

}  // namespace engine
