#pragma once
// The game's fonts, opened once per pixel size and kept until the end of the
// run: the plain face (DejaVu Sans, regular and bold), which stays readable
// at small sizes, and the display face (Quicksand Bold, rounded) for titles,
// buttons and counters. Sizes are font pixel sizes (the em height in pixels).
#include <cstdint>

struct _TTF_Font;

namespace engine {

enum class FontFace : std::uint8_t { Regular, Bold, Display };

class FontLibrary {
 public:
  // nullptr when the font file cannot be opened (logged once per size).
  static _TTF_Font* Get(int pixelSize, FontFace face);
  // The face that draws `codepoint` for text set in `face`: the display face
  // lacks some signs (arrows, geometric shapes), which come from the plain
  // bold face instead of showing as empty boxes.
  static FontFace FaceFor(char32_t codepoint, FontFace face);
  // Distance between baselines of two lines, ascent and height, in pixels.
  static int LineSkip(int pixelSize, FontFace face);
  static int Ascent(int pixelSize, FontFace face);
  static int Height(int pixelSize, FontFace face);
};

}  // namespace engine
