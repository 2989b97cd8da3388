#pragma once
// Plays a UI draw list into an SDL renderer (a window's, or a software
// renderer over an off-screen surface), its pictures uploaded through a
// texture cache: its own, or the one the world's sprites use too.
#include <SDL_rect.h>
#include <SDL_render.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/ui/UIDrawList.h"

struct SDL_Renderer;

namespace engine {

class SdlUIRenderer {
 public:
  explicit SdlUIRenderer(SDL_Renderer* renderer);
  SdlUIRenderer(SDL_Renderer* renderer, TextureCache& shared);
  SdlUIRenderer(const SdlUIRenderer&) = delete;
  SdlUIRenderer& operator=(const SdlUIRenderer&) = delete;

  // Draws the list; with `limit`, nothing outside that rectangle of pixels.
  void Draw(const UIDrawList& list, std::optional<SDL_Rect> limit = std::nullopt);
  size_t TextureCount() const { return textures->Count(); }

 private:
  SDL_Renderer* renderer;
  std::unique_ptr<TextureCache> ownTextures;
  TextureCache* textures;
  // Draws the batch's triangles from `first`, `count` indices, with SDL's
  // software renderer: an upright rectangle coloured flat or from its top
  // edge to its bottom one (a page's background, a dimming screen, a plain
  // panel) is filled in bands of rows, which that renderer does many times
  // faster than it fills the two triangles.
  void DrawUntextured(size_t first, size_t count);

  // SDL's software renderer leaves hairline gaps between triangles whose
  // shared edge is not on a pixel boundary, so its vertices go to whole pixels.
  bool snapToPixels = false;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace engine
