#pragma once
// Draws, with SDL's software renderer, a picture one pixel wide stretched
// over an upright rectangle that reaches past the screen (a tall gradient
// strip sliding over it), with the pixels SDL gives it: SDL would first
// stretch the whole picture into a surface of the rectangle's size, every
// frame, and then copy that. Here each run of rows showing one pixel of the
// picture is filled at once where that pixel is opaque, and copied from a
// one-row picture of it where it is not.
#include <SDL_render.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/image/Picture.h"
#include "engine/render/TextureCache.h"

namespace engine {

class SdlStripPainter {
 public:
  SdlStripPainter(SDL_Renderer* renderer, TextureCache& textures) : renderer(renderer), textures(textures) {}

  // Whether the upright quad (corners clockwise from the top left) is such
  // a strip: one colour, the picture's whole height, past the screen.
  bool Takes(const Picture& picture, const SDL_Vertex* quad) const;
  // The rows of a strip it takes that come out opaque, on the screen.
  std::optional<SDL_Rect> OpaqueRows(const Picture& picture, const SDL_Vertex* quad);
  // Draws a quad it takes, within `clip`.
  void Draw(const Picture& picture, const SDL_Vertex* quad, const std::optional<SDL_Rect>& clip);

 private:
  // The picture row SDL's stretch shows on each of `rows` rows.
  const std::vector<int>& StretchedRows(int pictureRows, int rows);
  // Row `row` of the picture, `width` pixels wide.
  SDL_Texture* RowTexture(const Picture& picture, int row, int width);

  SDL_Renderer* renderer;
  TextureCache& textures;
  std::map<std::pair<int, int>, std::vector<int>> stretches;
  struct Row {
    std::uint64_t picture = 0;
    std::uint64_t version = 0;
    int row = 0;
    std::unique_ptr<Picture> line;
  };
  // The rows of the strip last drawn (a strip shows a handful).
  std::vector<Row> rows;
};

}  // namespace engine
