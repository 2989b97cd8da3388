#pragma once
// Plays a UI draw list into an SDL renderer (a window's, or a software
// renderer over an off-screen surface), its pictures uploaded through a
// texture cache: its own, or the one the world's sprites use too.
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/ui/SdlStripPainter.h"
#include "engine/ui/UIDrawList.h"

struct SDL_Renderer;

namespace engine {

class PixelBuffer;

class SdlUIRenderer {
 public:
  explicit SdlUIRenderer(SDL_Renderer* renderer);
  // `canvas`: the renderer's frame in memory, when translucent fills may
  // be blended into it directly.
  SdlUIRenderer(SDL_Renderer* renderer, TextureCache& shared, PixelBuffer* canvas = nullptr);
  SdlUIRenderer(const SdlUIRenderer&) = delete;
  SdlUIRenderer& operator=(const SdlUIRenderer&) = delete;

  // Draws the list; with `limit`, nothing outside that rectangle of pixels.
  void Draw(const UIDrawList& list, std::optional<SDL_Rect> limit = std::nullopt);
  size_t TextureCount() const { return textures->Count(); }

 private:
  // A batch as SDL is given it: its own run of vertices, indices counted
  // from the first of them (SDL checks every vertex it is handed, so each
  // call gets only its batch's), the pixels it may touch and its clip.
  struct Played {
    const Picture* picture = nullptr;
    int firstVertex = 0;
    int vertexCount = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
    std::optional<SDL_Rect> clip;
    SDL_Rect bounds{};  // within the clip and the screen
    // The part of bounds no opaque batch drawn later covers whole.
    SDL_Rect shown{};
  };

  // Converts the list once for all the rectangles drawn of it, while it
  // stays the same.
  void Prepare(const UIDrawList& list);
  // With the software renderer: leaves out batches that opaque batches
  // drawn later cover whole (a page under the transition strip, a menu
  // under the page that hides it) and cuts off the rows they cover of the
  // batches they cover partly.
  void LeaveOutCovered();
  // The largest rectangle the batch surely paints opaque, if any.
  std::optional<SDL_Rect> OpaqueCover(const Played& batch);
  // The corners of the quad the six indices at `at` draw, when they make
  // an upright rectangle as the list gives quads (clockwise from the top
  // left, indexed 0 1 2 0 2 3), or null.
  const SDL_Vertex* UprightQuad(const Played& batch, const int* at) const;
  // Draws the batch's triangles with SDL's software renderer in order: the
  // upright quads `takes` accepts with `draw`, the rest handed to SDL as
  // they are.
  template <class TakesQuad, class DrawQuad>
  void DrawApart(const Played& batch, SDL_Texture* texture, TakesQuad takes, DrawQuad draw);
  // An upright rectangle coloured flat or from its top edge to its bottom
  // one (a page's background, a dimming screen, a plain panel) is filled in
  // bands of rows, which SDL's software renderer does many times faster
  // than it fills the two triangles; nothing outside `clip` is drawn.
  void FillBands(const SDL_Vertex* quad, const std::optional<SDL_Rect>& clip);

  SDL_Renderer* renderer;
  std::unique_ptr<TextureCache> ownTextures;
  TextureCache* textures;
  SdlStripPainter strips;
  // SDL's software renderer leaves hairline gaps between triangles whose
  // shared edge is not on a pixel boundary, so its vertices go to whole pixels.
  bool snapToPixels = false;
  PixelBuffer* canvas = nullptr;
  // What the prepared batches were made of: the list, the screen and the
  // pictures whose pixels decided what covers what.
  std::uint64_t preparedRevision = 0;
  SDL_Rect preparedScreen{};
  std::vector<std::pair<const Picture*, std::uint64_t>> coverPictures;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Played> batches;
};

}  // namespace engine
