#pragma once
// Places rich text in a box: picks glyphs from the atlas, breaks lines at
// spaces (or inside a word longer than the box), and aligns each line.
// All sizes are pixels of the font size asked for; y grows downwards from
// the top of the first line.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
  int pixelSize = 32;
  bool bold = false;
  // The display face (see FontLibrary); `bold` and <b> change nothing in it.
  bool display = false;
  TextAlignment alignment = TextAlignment::Left;
  // Break lines to fit the box width; without it only line breaks break.
  bool wrap = true;
  // Multiplies the font's own line distance.
  float lineSpacing = 1.0f;
};

struct PlacedGlyph {
  // A glyph from the atlas, or nullptr for an inline sprite.
  const Glyph* glyph = nullptr;
  // The inline sprite's name; empty for glyphs.
  std::string sprite;
  // Where it is drawn, relative to the text's top-left.
  Rect quad;
  // Colour from a tag, else the label's colour applies.
  bool hasColor = false;
  Color color;
};

struct TextBlock {
  std::vector<PlacedGlyph> items;
  int lineCount = 0;
  // Lines broken inside a word because the word alone is wider than the box.
  int splitWords = 0;
  // Widest line and total height, both in pixels.
  float width = 0.0f;
  float height = 0.0f;
};

class TextLayout {
 public:
  // boxWidth <= 0 means unbounded (no wrapping, lines aligned to the widest).
  static TextBlock Build(const std::vector<RichSpan>& spans, const TextStyle& style, float boxWidth);
};

}  // namespace engine
