/*
 * Draws a picture one pixel wide, stretched over a quad that reaches outside the render output, as
 * horizontal bands covering only the rows on screen. Takes decides whether a quad qualifies;
 * OpaqueRows and Draw rely on its checks and do not repeat them. Both find the picture row behind
 * each screen row through StretchedRows. Draw fills opaque untinted bands directly and copies the
 * other visible ones from the textures RowTexture keeps.
 */
#include "engine/ui/SdlStripPainter.h"

#include <SDL.h>

#include <algorithm>

#include "engine/ui/SdlColor.h"

namespace engine {

// Entry y of the result is the picture row shown at row y of the strip. `rows` must be positive,
// which Takes ensures; here it hides the member list of the same name.
const std::vector<int>& SdlStripPainter::StretchedRows(int pictureRows, int rows) {
  auto [at, made] = stretches.try_emplace({pictureRows, rows});
  if (!made) return at->second;
  // Asks SDL itself: a column numbering its rows, stretched as SDL stretches
  // a picture into the surface it then copies.
  std::vector<int>& shown = at->second;
  // The zeros stand if a surface cannot be made: each strip row then shows picture row 0.
  shown.assign(static_cast<size_t>(rows), 0);
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, 1, pictureRows, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, 1, rows, 32, SDL_PIXELFORMAT_ARGB8888);
  if (from != nullptr && to != nullptr) {
    for (int y = 0; y < pictureRows; ++y) {
      *reinterpret_cast<Uint32*>(static_cast<Uint8*>(from->pixels) + y * from->pitch) = static_cast<Uint32>(y);
    }
    // Row numbers leave the alpha byte at 0 (row 5 is 0x00000005), so SDL's default blending for
    // surfaces with alpha would copy nothing visible.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(from, nullptr, to, nullptr);
    for (int y = 0; y < rows; ++y) {
      const Uint32 row = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(to->pixels) + y * to->pitch);
      // Keeps the row a valid index into the picture.
      shown[static_cast<size_t>(y)] = std::min(static_cast<int>(row), pictureRows - 1);
    }
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return shown;
}

SDL_Texture* SdlStripPainter::RowTexture(const Picture& picture, int row, int width) {
  auto kept = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
    return r.picture == picture.Key() && r.version == picture.Version() && r.row == row && r.line->Width() == width;
  });
  if (kept == rows.end()) {
    // Rows of another picture, version or width are not shown again.
    std::erase_if(rows, [&](const Row& r) {
      return r.picture != picture.Key() || r.version != picture.Version() || r.line->Width() != width;
    });
    Row made{picture.Key(), picture.Version(), row, std::make_unique<Picture>(width, 1)};
    // Four bytes per pixel and one pixel per row make row * 4 the offset; a wider picture would
    // need its width here.
    const std::uint8_t* pixel = picture.Pixels() + static_cast<size_t>(row) * 4;
    std::uint8_t* line = made.line->Pixels();
    for (int x = 0; x < width; ++x) std::copy(pixel, pixel + 4, line + static_cast<size_t>(x) * 4);
    made.line->Touch();
    rows.push_back(std::move(made));
    // Erasing and adding invalidate the earlier iterator, so it is taken afresh.
    kept = rows.end() - 1;
  }
  return textures.TextureFor(*kept->line);
}

namespace {

// SDL takes the rectangle's edges to whole pixels towards zero.
SDL_Rect StripRect(const SDL_Vertex* quad) {
  // Corner 0 is the top left, corner 1 gives the right edge and corner 2 the bottom. The width is
  // cut from the difference, not from the edges: x from 10.6 to 20.4 gives x 10 and width 9.
  return {static_cast<int>(quad[0].position.x), static_cast<int>(quad[0].position.y),
          static_cast<int>(quad[1].position.x - quad[0].position.x),
          static_cast<int>(quad[2].position.y - quad[0].position.y)};
}

}  // namespace

// Needs one colour on all corners and the picture's full height, since later steps read only
// corner 0's colour and map all picture rows onto the strip.
bool SdlStripPainter::Takes(const Picture& picture, const SDL_Vertex* quad) const {
  if (picture.Width() != 1 || !SameColor(quad[0].color, quad[1].color) || !SameColor(quad[0].color, quad[2].color) ||
      !SameColor(quad[0].color, quad[3].color) || quad[0].tex_coord.y != 0.0f || quad[2].tex_coord.y != 1.0f) {
    return false;
  }
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return false;
  const SDL_Rect strip = StripRect(quad);
  const bool inside = strip.x >= 0 && strip.y >= 0 && strip.x + strip.w <= width && strip.y + strip.h <= height;
  // A strip wholly inside the output is refused, as is one that truncates to no width or height.
  return !inside && strip.w > 0 && strip.h > 0;
}

// Gives one screen rectangle, cut to the output, in which the strip hides what lies behind it, or
// nothing when tinted or without opaque rows on screen.
std::optional<SDL_Rect> SdlStripPainter::OpaqueRows(const Picture& picture, const SDL_Vertex* quad) {
  const SDL_Color tint = quad[0].color;
  if (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) return std::nullopt;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const SDL_Rect strip = StripRect(quad);
  const std::vector<int>& shown = StretchedRows(picture.Height(), strip.h);
  const int top = std::max(strip.y, 0), bottom = std::min(strip.y + strip.h, height);
  // Rows count from the strip's own top: with strip.y at -100, screen row 0 reads entry 100. Byte
  // 3 is the alpha.
  const auto Opaque = [&](int y) { return picture.Pixels()[static_cast<size_t>(shown[static_cast<size_t>(y - strip.y)]) * 4 + 3] == 255; };
  // The longest run of opaque rows.
  int bestTop = 0, bestRows = 0;
  for (int y = top; y < bottom;) {
    if (!Opaque(y)) {
      ++y;
      continue;
    }
    int end = y + 1;
    while (end < bottom && Opaque(end)) ++end;
    // Being strict, this keeps the upper of two equally long runs.
    if (end - y > bestRows) {
      bestTop = y;
      bestRows = end - y;
    }
    y = end;
  }
  if (bestRows == 0) return std::nullopt;
  const int left = std::max(strip.x, 0), right = std::min(strip.x + strip.w, width);
  if (right <= left) return std::nullopt;
  return SDL_Rect{left, bestTop, right - left, bestRows};
}

void SdlStripPainter::Draw(const Picture& picture, const SDL_Vertex* quad, const std::optional<SDL_Rect>& clip) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const SDL_Rect strip = StripRect(quad);
  const std::vector<int>& shown = StretchedRows(picture.Height(), strip.h);
  const SDL_Color tint = quad[0].color;
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  // Starting at the first visible row keeps y - strip.y from going negative, and ending at the
  // strip's bottom keeps it within `shown`.
  const int top = std::max({strip.y, 0, clip ? clip->y : 0});
  const int bottom = std::min({strip.y + strip.h, height, clip ? clip->y + clip->h : height});
  for (int y = top; y < bottom;) {
    // Neighbouring screen rows showing the same picture row form one band, so a strongly stretched
    // picture needs few fills. A fully transparent band matches neither branch below and is
    // skipped.
    const int row = shown[static_cast<size_t>(y - strip.y)];
    int end = y + 1;
    while (end < bottom && shown[static_cast<size_t>(end - strip.y)] == row) ++end;
    const std::uint8_t* pixel = picture.Pixels() + static_cast<size_t>(row) * 4;
    if (plain && pixel[3] == 255) {
      // An opaque pixel copied untinted is that pixel.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, pixel[0], pixel[1], pixel[2], 255);
      const SDL_Rect band{strip.x, y, strip.w, end - y};
      SDL_RenderFillRect(renderer, &band);
      // The renderer is left blending, whatever its draw mode was before.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    } else if (pixel[3] != 0) {
      // Copied row by row as SDL copies its stretched surface: the same
      // blend, tinted alike.
      SDL_Texture* line = RowTexture(picture, row, strip.w);
      // Without a texture the rest of the strip stays undrawn.
      if (line == nullptr) return;
      // The texture is kept between calls and holds its last tint, so both are set each time.
      SDL_SetTextureColorMod(line, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(line, tint.a);
      for (int at = y; at < end; ++at) {
        const SDL_Rect to{strip.x, at, strip.w, 1};
        SDL_RenderCopy(renderer, line, nullptr, &to);
      }
    }
    y = end;
  }
}

}  // namespace engine
