#pragma once
// Rendered glyphs, kept in atlas pictures so text is rasterised once per
// (character, pixel size, face) and then only drawn as textured quads.
// Glyphs are white; drawing tints them with the vertex colour.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/image/Picture.h"
#include "engine/text/FontLibrary.h"
#include "engine/math/Rect.h"

namespace engine {

struct Glyph {
  // Atlas page and the glyph's pixels in it; size 0 for blank glyphs (space).
  const Picture* page = nullptr;
  Rect source;
  // Where the pixels go relative to the pen position on the line's top edge.
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  float advance = 0.0f;
};

class GlyphAtlas {
 public:
  static constexpr int PAGE_SIZE = 512;

  // The one atlas of the run.
  static GlyphAtlas& Shared();

  // The glyph, rendered on first use (from the plain bold face when the
  // display face lacks it). The reference stays valid until Clear().
  const Glyph& Get(char32_t codepoint, int pixelSize, FontFace face);
  // Horizontal kerning between two glyphs, in pixels; none between glyphs
  // of different fonts.
  float Kerning(char32_t left, char32_t right, int pixelSize, FontFace face);

  size_t GlyphCount() const { return glyphs.size(); }
  // How many glyphs were rasterised since start (a warm cache stops counting).
  std::uint64_t RenderCount() const { return renders; }
  size_t PageCount() const { return pages.size(); }
  // Drops every glyph; layouts made before hold stale glyph pointers and
  // must be rebuilt, which they tell by a changed Generation().
  void Clear();
  std::uint64_t Generation() const { return generation; }

 private:
  struct Shelf {
    int y;
    int height;
    int x;
  };
  struct Page {
    std::unique_ptr<Picture> picture;
    std::vector<Shelf> shelves;
    int nextShelfY = 0;
  };

  // A free spot of w x h pixels; writes its page and corner.
  bool Allocate(int w, int h, Page*& page, int& x, int& y);
  Glyph Render(char32_t codepoint, int pixelSize, FontFace face);

  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::vector<Page> pages;
  std::uint64_t renders = 0;
  std::uint64_t generation = 1;
};

}  // namespace engine
