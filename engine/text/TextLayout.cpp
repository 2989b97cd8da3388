/*
 * Turns parsed spans into positioned glyph and sprite quads. The spans are first flattened into
 * one item array, which is then cut into index ranges, one per line, and finally trimmed, aligned
 * and copied into the block. Advances must be complete before breaking starts, since line widths
 * and pen positions are both sums of them. The glyph pointers in the result lead into the shared
 * atlas and last only until it is cleared.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

// An inline icon is a square this share of the font height, with a little
// air on both sides so it does not touch the letters.
constexpr float SPRITE_SHARE = 0.9f;
constexpr float SPRITE_GAP_SHARE = 0.08f;

// The quad is relative to the item's own pen position; the last pass shifts a copy of it to its
// place in the block.
struct Item {
  PlacedGlyph placed;
  float advance = 0.0f;
  char32_t codepoint = 0;  // 0 for sprites
  FontFace face = FontFace::Regular;
};

// A half-open index range into the items. The width may count trailing spaces until the third pass
// subtracts them.
struct Line {
  size_t first = 0;
  size_t end = 0;  // one past the last item
  float width = 0.0f;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

TextBlock TextLayout::Build(const std::vector<RichSpan>& spans, const TextStyle& style, float boxWidth) {
  TextBlock block;
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  const int size = std::max(style.pixelSize, 1);
  const auto faceOf = [&style](bool bold) {
    if (style.display) return FontFace::Display;
    return bold ? FontFace::Bold : FontFace::Regular;
  };
  // Line distance and height follow the label's own style, so a bold span does not move the lines.
  const FontFace lineFace = faceOf(style.bold);
  const float lineSkip = std::round(static_cast<float>(FontLibrary::LineSkip(size, lineFace)) * style.lineSpacing);
  const float fontHeight = static_cast<float>(FontLibrary::Height(size, lineFace));
  const bool wrap = style.wrap && boxWidth > 0.0f;

  // 1. Items in reading order with their advances (kerning included).
  std::vector<Item> items;
  for (const RichSpan& span : spans) {
    const FontFace face = faceOf(style.bold || span.bold);
    if (!span.sprite.empty()) {
      Item item;
      const float side = std::round(fontHeight * SPRITE_SHARE);
      const float gap = std::round(fontHeight * SPRITE_GAP_SHARE);
      item.placed.sprite = span.sprite;
      // For a font height of 40 the side is 36 and the gap 3: the quad sits 3 right and 2 down,
      // and the pen moves 42.
      item.placed.quad = {gap, (fontHeight - side) * 0.5f, side, side};
      item.placed.hasColor = span.color.has_value();
      item.placed.color = span.color.value_or(Color::White());
      item.advance = side + 2.0f * gap;
      items.push_back(item);
      continue;
    }
    for (char32_t c : span.text) {
      Item item;
      item.codepoint = c;
      item.face = face;
      item.placed.hasColor = span.color.has_value();
      item.placed.color = span.color.value_or(Color::White());
      if (c != U'\n') {
        const Glyph& g = atlas.Get(c, size, face);
        item.placed.glyph = &g;
        item.placed.quad = {g.offsetX, g.offsetY, g.source.width, g.source.height};
        item.advance = g.advance;
        // Kerning goes into the left neighbour's advance, so widths and positions include it
        // without extra work. Sprites, with codepoint 0, take none.
        if (!items.empty() && items.back().codepoint != 0 && items.back().face == face) {
          items.back().advance += atlas.Kerning(items.back().codepoint, c, size, face);
        }
      }
      items.push_back(item);
    }
  }

  // 2. Line breaks: at '\n', and when wrapping, at the last space that fits.
  std::vector<Line> lines;
  Line line;
  size_t lastSpace = SIZE_MAX;
  float widthAtSpace = 0.0f;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.codepoint == U'\n') {
      line.end = i;
      lines.push_back(line);
      // The newline item itself falls between two ranges and is never placed.
      line = Line{i + 1, i + 1, 0.0f};
      lastSpace = SIZE_MAX;
      continue;
    }
    // Spaces may overhang the box. Requiring an earlier item on the line keeps an item wider than
    // the box from leaving an empty line before it.
    if (wrap && !IsSpace(item.codepoint) && line.width + item.advance > boxWidth && i > line.first) {
      if (lastSpace != SIZE_MAX) {
        line.end = lastSpace;
        line.width = widthAtSpace;
        lines.push_back(line);
        line = Line{lastSpace + 1, lastSpace + 1, 0.0f};
        // Nine items of 12 in a box of 100, the fifth a space: the ninth would reach 108, so the
        // first line ends at 48 and items six to eight restart the next at 36.
        for (size_t k = line.first; k < i; ++k) line.width += items[k].advance;
      } else {
        line.end = i;
        lines.push_back(line);
        line = Line{i, i, 0.0f};
        ++block.splitWords;
      }
      lastSpace = SIZE_MAX;
    }
    if (IsSpace(item.codepoint)) {
      lastSpace = i;
      widthAtSpace = line.width;
    }
    line.width += item.advance;
  }
  // The last line is added even without items, so empty text still counts as one line.
  line.end = items.size();
  lines.push_back(line);

  // 3. Trailing spaces take no room; then place and align.
  for (Line& l : lines) {
    while (l.end > l.first && IsSpace(items[l.end - 1].codepoint)) {
      --l.end;
      l.width -= items[l.end].advance;
    }
    block.width = std::max(block.width, l.width);
  }
  const float alignWidth = boxWidth > 0.0f ? boxWidth : block.width;
  float top = 0.0f;
  for (const Line& l : lines) {
    float x = 0.0f;
    if (style.alignment == TextAlignment::Center) x = std::round((alignWidth - l.width) * 0.5f);
    if (style.alignment == TextAlignment::Right) x = alignWidth - l.width;
    for (size_t i = l.first; i < l.end; ++i) {
      const Item& item = items[i];
      // Items with nothing to draw are left out but still move the pen.
      if (!item.placed.sprite.empty() || (item.placed.glyph && item.placed.glyph->page)) {
        PlacedGlyph placed = item.placed;
        placed.quad.x += x;
        placed.quad.y += top;
        block.items.push_back(placed);
      }
      x += item.advance;
    }
    top += lineSkip;
  }
  block.lineCount = static_cast<int>(lines.size());
  // The last line adds its font height, not a full skip: three lines with skip 48 and height 40
  // give 136.
  block.height = lines.empty() ? 0.0f : lineSkip * static_cast<float>(lines.size() - 1) + fontHeight;
  return block;
}

}  // namespace engine
