#pragma once
// The floor under the game's drawing: a bare SDL program, nothing of the
// game, that draws a recorded frame's quads (the same pictures, sizes,
// places, tints, clips and blending) with SDL's software renderer on an
// off-screen surface of the format its fast blitters are written for,
// one plain call a quad: a copy for an upright textured quad, a fill for an
// upright plain one, triangles for the rest.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace bench_support {

struct FloorPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // ARGB8888, rows top to bottom
};

struct FloorQuad {
  enum class Kind { Copy, Fill, Triangles };
  Kind kind = Kind::Copy;
  int picture = -1;  // into FloorFrame::pictures; -1: none
  bool clipped = false;
  SDL_Rect clip{0, 0, 0, 0};
  SDL_FRect to{0, 0, 0, 0};    // Copy, Fill
  SDL_Rect from{0, 0, 0, 0};   // Copy: the picture's part
  SDL_Color color{255, 255, 255, 255};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices;  // Triangles, three a triangle
};

struct FloorFrame {
  int width = 0;
  int height = 0;
  std::vector<FloorPicture> pictures;
  std::vector<FloorQuad> quads;
};

// Draws a FloorFrame again and again into its own surface.
class FloorProgram {
 public:
  explicit FloorProgram(const FloorFrame& frame) : frame(frame) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) return;
    for (const FloorPicture& p : frame.pictures) {
      SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
      if (t != nullptr) {
        SDL_UpdateTexture(t, nullptr, p.pixels.data(), p.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      }
      textures.push_back(t);
    }
  }
  ~FloorProgram() {
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  FloorProgram(const FloorProgram&) = delete;
  FloorProgram& operator=(const FloorProgram&) = delete;

  bool Ok() const { return renderer != nullptr; }

  void Draw() {
    for (const FloorQuad& q : frame.quads) {
      SDL_RenderSetClipRect(renderer, q.clipped ? &q.clip : nullptr);
      SDL_Texture* texture = q.picture >= 0 ? textures[static_cast<size_t>(q.picture)] : nullptr;
      switch (q.kind) {
        case FloorQuad::Kind::Copy:
          SDL_SetTextureColorMod(texture, q.color.r, q.color.g, q.color.b);
          SDL_SetTextureAlphaMod(texture, q.color.a);
          SDL_RenderCopyF(renderer, texture, &q.from, &q.to);
          break;
        case FloorQuad::Kind::Fill:
          SDL_SetRenderDrawBlendMode(renderer, q.blend);
          SDL_SetRenderDrawColor(renderer, q.color.r, q.color.g, q.color.b, q.color.a);
          SDL_RenderFillRectF(renderer, &q.to);
          break;
        case FloorQuad::Kind::Triangles:
          SDL_SetRenderDrawBlendMode(renderer, q.blend);
          SDL_RenderGeometry(renderer, texture, q.vertices.data(), static_cast<int>(q.vertices.size()), nullptr, 0);
          break;
      }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
  }

  // The drawn pixel at (x, y), as 0xAARRGGBB.
  std::uint32_t PixelAt(int x, int y) const {
    return static_cast<const std::uint32_t*>(surface->pixels)[static_cast<size_t>(y) * (surface->pitch / 4) + x];
  }

 private:
  const FloorFrame& frame;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Texture*> textures;
};

}  // namespace bench_support
