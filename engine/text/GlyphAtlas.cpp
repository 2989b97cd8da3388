/*
 * Draws glyphs on first request and packs them into shared square pages, white with their coverage
 * in alpha, so the colour can be applied when text is drawn. A lookup that misses picks a face,
 * renders and trims the glyph, then finds it room on a page. Glyphs point at a page's picture,
 * which is held by pointer and so stays put when more pages are added. Clearing drops those
 * pictures, so glyphs obtained earlier must not be used afterwards.
 */
#include "engine/text/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

// One padding pixel around every glyph keeps filtered sampling from
// bleeding neighbours into each other.
constexpr int PADDING = 1;
// As many pixels in all as eight pages of 1024: room for every size of text a
// session shows, in pages small enough that the first costs little.
constexpr int MAX_PAGES = 32;

// The face takes the low 2 bits, the size the next 22 and the codepoint the rest: 'A' (65) at size
// 16 in Bold (1) gives 65 << 24 | 64 | 1. A fifth face would spill into the size bits.
std::uint64_t GlyphKey(char32_t codepoint, int pixelSize, FontFace face) {
  return (static_cast<std::uint64_t>(codepoint) << 24) | (static_cast<std::uint64_t>(pixelSize & 0x3fffff) << 2) |
         static_cast<std::uint64_t>(face);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

const Glyph& GlyphAtlas::Get(char32_t codepoint, int pixelSize, FontFace face) {
  const std::uint64_t key = GlyphKey(codepoint, pixelSize, face);
  auto it = glyphs.find(key);
  if (it != glyphs.end()) return it->second;
  // Glyphs without a picture are cached as well, so a missing font or full pages are not tried
  // again until Clear.
  return glyphs.emplace(key, Render(codepoint, pixelSize, face)).first->second;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right, int pixelSize, FontFace face) {
  const FontFace drawn = FontLibrary::FaceFor(left, face);
  // Kerning pairs exist only within one font, so glyphs drawn from different faces get none.
  if (FontLibrary::FaceFor(right, face) != drawn) return 0.0f;
  TTF_Font* font = FontLibrary::Get(pixelSize, drawn);
  if (font == nullptr) return 0.0f;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right));
}

void GlyphAtlas::Clear() {
  glyphs.clear();
  pages.clear();
  ++generation;
}

// Shelf packing: the first shelf tall enough with width left wins, then a new shelf, then a new
// page. On an empty page a 10 × 12 cell opens a shelf at y 0, an 8 × 9 one lands beside it at x
// 10, and an 8 × 14 one opens a shelf at y 12.
bool GlyphAtlas::Allocate(int w, int h, Page*& page, int& x, int& y) {
  // Without this test an oversized cell would add pages up to the limit and fit in none.
  if (w > PAGE_SIZE || h > PAGE_SIZE) return false;
  for (Page& p : pages) {
    for (Shelf& s : p.shelves) {
      if (h <= s.height && s.x + w <= PAGE_SIZE) {
        page = &p;
        x = s.x;
        y = s.y;
        s.x += w;
        return true;
      }
    }
    if (p.nextShelfY + h <= PAGE_SIZE) {
      p.shelves.push_back({p.nextShelfY, h, w});
      page = &p;
      x = 0;
      y = p.nextShelfY;
      p.nextShelfY += h;
      return true;
    }
  }
  if (static_cast<int>(pages.size()) >= MAX_PAGES) return false;
  pages.push_back(Page{std::make_unique<Picture>(PAGE_SIZE, PAGE_SIZE), {}, 0});
  // A fresh page holds any cell that passed the size test, so this recurses only once.
  return Allocate(w, h, page, x, y);
}

Glyph GlyphAtlas::Render(char32_t codepoint, int pixelSize, FontFace face) {
  Glyph glyph;
  const FontFace drawn = FontLibrary::FaceFor(codepoint, face);
  TTF_Font* font = FontLibrary::Get(pixelSize, drawn);
  if (font == nullptr) return glyph;
  // A glyph from the fallback face sits on the display face's baseline.
  const int baselineShift = FontLibrary::Ascent(pixelSize, face) - FontLibrary::Ascent(pixelSize, drawn);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    // The question mark is cached under the codepoint first asked for, as the caller has already
    // built the key.
    codepoint = U'?';
    TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
  }
  // Set before drawing, so a blank glyph or a failed render still moves the pen.
  glyph.advance = static_cast<float>(advance);
  ++renders;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return glyph;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (surface == nullptr) return glyph;

  // Trim to the inked pixels so the atlas holds no empty margins.
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  // The bounds start inside out; with no inked pixel `right` stays -1, and a space takes no room
  // on a page.
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    const std::uint8_t* row = pixels + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= left) {
    const int w = right - left + 1;
    const int h = bottom - top + 1;
    Page* page = nullptr;
    int px = 0, py = 0;
    // The cell includes the padding on both sides: 5 × 7 inked pixels take 7 × 9, and the source
    // rectangle starts one pixel in.
    if (Allocate(w + 2 * PADDING, h + 2 * PADDING, page, px, py)) {
      Picture& picture = *page->picture;
      for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = pixels + (top + y) * surface->pitch + left * 4;
        std::uint8_t* dst = picture.Pixels() + ((py + PADDING + y) * GlyphAtlas::PAGE_SIZE + px + PADDING) * 4;
        for (int x = 0; x < w; ++x) {
          dst[x * 4 + 0] = 255;
          dst[x * 4 + 1] = 255;
          dst[x * 4 + 2] = 255;
          dst[x * 4 + 3] = src[x * 4 + 3];
        }
      }
      picture.Touch();
      glyph.page = &picture;
      glyph.source = {static_cast<float>(px + PADDING), static_cast<float>(py + PADDING), static_cast<float>(w),
                      static_cast<float>(h)};
      glyph.offsetX = static_cast<float>(left);
      // Puts back the trimmed rows and the baseline shift: top 3 with ascents 20 (asked) and 18
      // (drawn) gives 5.
      glyph.offsetY = static_cast<float>(top + baselineShift);
    }
  }
  SDL_FreeSurface(surface);
  return glyph;
}

}  // namespace engine
