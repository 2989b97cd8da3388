#pragma once
// Draws what a camera sees of the world through an SDL renderer, as one
// textured quad per piece: a sprite group, or a sprite outside any group.
// Each piece's picture is baked (SpriteBaker) when the piece is first seen
// and again only when what it shows changes; each frame the piece's quad is
// placed under its transform. A sprite drawn alone keeps its colour out of
// the picture, as the quad's colour, so a tint or a fade costs no baking.
//
// Two ways to place a quad, by what the renderer does well:
// - a renderer that turns textures cheaply (a graphics card) gets pictures
//   baked in the piece's own axes at its size on screen, drawn as turned and
//   stretched quads; a piece is baked again only when its size on screen
//   changes by more than a little;
// - SDL's software renderer copies upright, unscaled pictures far faster
//   than it maps turned ones, so there a piece at rest has its picture
//   baked as it lies on screen and drawn at a whole pixel, and is only
//   copied; a piece that turns or grows is drawn the first way while it
//   moves, and baked upright again once it has come to rest. Turned quads
//   SDL's software renderer maps slowly; where its frame lies in memory
//   the painter maps them itself, to the same pixels (TurnedQuads).
//
// Between frames the painter tells which pixels changed (pieces that came,
// went, moved or changed look), so a frame kept in memory is drawn again
// only there; where such an area lies wholly within a piece's opaque
// middle (the board), nothing under that piece is drawn, and the piece is
// copied there without blending.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Affine2D.h"
#include "engine/render/SpriteBaker.h"

namespace engine {

class Camera;
class DirtyRegion;
class Picture;
class PixelBuffer;
class SpriteRenderer;
class TextureCache;
class Transform;

class WorldPainter {
 public:
  // `canvas`: the renderer's frame in memory, when turned quads may be
  // drawn into it directly.
  WorldPainter(SDL_Renderer* renderer, TextureCache& textures, bool turnsTextures, PixelBuffer* canvas = nullptr);
  ~WorldPainter();
  WorldPainter(const WorldPainter&) = delete;
  WorldPainter& operator=(const WorldPainter&) = delete;

  // Brings every piece's picture and quad up to date for a `width` ×
  // `height` frame of `camera` (none: an empty black world) and adds to
  // `changed` the pixels that differ from the previous frame. A world
  // `hidden` under an opaque interface is left as it is, and drawn whole
  // once it shows again.
  void Prepare(const Camera* camera, int width, int height, bool hidden, DirtyRegion& changed);
  // Fills `area` (clipped to it) with the background and the pieces over it.
  void Draw(const SDL_Rect& area);

  // Pieces drawn, and pictures baked since the painter was made.
  size_t PieceCount() const { return pieces.size(); }
  std::uint64_t BakeCount() const { return bakeCount; }

 private:
  struct Piece {
    std::uint64_t key = 0;                  // the group's or the lone sprite's id
    const Transform* root = nullptr;        // the quad follows it
    const SpriteRenderer* lone = nullptr;   // a sprite drawn alone
    int order = 0;                          // lowest sorting order of its sprites
    std::uint64_t serial = 0;               // oldest sprite, for equal orders
    size_t firstSprite = 0;
    size_t spriteCount = 0;
    // Filled by Prepare:
    const Picture* picture = nullptr;
    SDL_Vertex corners[4]{};
    SDL_Rect bounds{0, 0, 0, 0};
    bool turned = false;                    // a picture in its own axes, turned and stretched
    SDL_Rect opaque{0, 0, 0, 0};            // on screen, where it hides what lies under it
    std::uint64_t stamp = 0;                // equal stamps draw equal pixels
  };
  struct Bake {
    std::unique_ptr<Picture> picture;
    std::uint64_t content = 0;  // what the sprites were when baked
    Affine2D linear;            // the piece's units to picture pixels
    glm::ivec2 origin{0};       // the picture's top-left in `linear` space
    std::uint64_t revision = 0;
    std::uint64_t lastFrame = 0;
    bool ownAxes = false;        // baked in the piece's own axes, drawn as a turned quad
    Affine2D seen;               // the piece's units to pixels at the last frame
    std::uint64_t movedAt = 0;   // the frame that last changed it (turned or grew), 0: none
    SDL_Rect opaque{0, 0, 0, 0};  // of the picture baked upright
  };
  struct Drawn {
    std::uint64_t stamp;
    SDL_Rect bounds;
  };

  void CollectPieces();
  void Place(Piece& piece, const Affine2D& worldToPixels);
  std::uint64_t ContentOf(const Piece& piece, const Affine2D& rootWorld);
  void BakePiece(const Piece& piece, const Affine2D& rootWorld, const Affine2D& linear, Bake& bake);
  // The map from `t`'s units to `root`'s: exact along the hierarchy, so a
  // piece that moves keeps the same numbers.
  Affine2D ToRoot(const Transform& t, const Transform& root, const Affine2D& rootWorldInverse) const;

  SDL_Renderer* renderer;
  TextureCache& textures;
  bool turnsTextures;
  PixelBuffer* canvas;
  SpriteBaker baker;

  std::vector<Piece> pieces;  // in drawing order
  std::vector<const SpriteRenderer*> sprites;  // of the pieces, piece by piece, in drawing order
  std::unordered_map<std::uint64_t, Bake> bakes;
  std::unordered_map<std::uint64_t, Drawn> drawn;  // the previous frame's pieces
  std::unordered_map<std::uint64_t, Drawn> drawing;
  std::vector<std::pair<size_t, const SpriteRenderer*>> entries;  // piece, sprite
  std::unordered_map<const void*, size_t> groupPieces;           // group, piece
  std::vector<BakeLayer> layers;
  std::vector<BakedShape> masks;
  std::uint64_t frame = 0;
  std::uint64_t bakeCount = 0;

  Color background = Color::Black();
  bool wasHidden = false;
  int width = 0;
  int height = 0;
};

}  // namespace engine
