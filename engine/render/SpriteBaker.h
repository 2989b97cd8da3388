#pragma once
// Bakes sprites into a picture: the one place where the world's shapes are
// rasterised. A picture holds the sprites of one drawn piece (a group, or a
// sprite alone) in their drawing order, each filled in its colour with
// exact-coverage anti-aliasing and cut by the masks that reach it, so a
// plank's holes are clear in its picture and whatever lies below shows
// through them when the picture is drawn.
//
// Pixels are straight (not premultiplied) RGBA, ready for SDL's blending.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Affine2D.h"
#include "engine/render/CoverageRasterizer.h"
#include "engine/render/Paint.h"
#include "engine/render/Shape.h"

namespace engine {

class Picture;

// A shape in the piece's own units: where it lies in the piece.
struct BakedShape {
  const Shape* shape = nullptr;
  Affine2D toPiece;
};

// One sprite of a piece, cut by `masks[firstMask, firstMask + maskCount)`:
// shown only outside them, or only inside them.
struct BakeLayer {
  BakedShape sprite;
  Color color;
  const Paint* paint = nullptr;  // none: filled in `color`
  bool cutOutside = true;
  bool masked = false;
  size_t firstMask = 0;
  size_t maskCount = 0;
};

class SpriteBaker {
 public:
  // Bakes `layers` under `pieceToPixels` (the piece's units to picture
  // pixels, y down, no translation) into `picture`, resized to fit with a
  // pixel to spare; answers where the picture's top-left pixel lies in
  // `pieceToPixels` space.
  glm::ivec2 Bake(const std::vector<BakeLayer>& layers, const std::vector<BakedShape>& masks,
                  const Affine2D& pieceToPixels, Picture& picture);

 private:
  // Appends the shape's outline in `pieceToPixels` space.
  void Outline(const BakedShape& shape, const Affine2D& pieceToPixels, std::vector<Path2D>& out);

  CoverageRasterizer shapeRaster;
  CoverageRasterizer maskRaster;
  std::vector<Path2D> layerPaths;   // every layer's outline, one after the other
  std::vector<size_t> layerStart;   // where each layer's paths start
  std::vector<Path2D> maskPaths;
  std::vector<float> keep;
  std::vector<Color> shades;  // one painted row
};

}  // namespace engine
