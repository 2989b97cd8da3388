#pragma once
// Paints shapes into a picture in code: the art of the level map and of
// small icons. Shapes are given in the picture's own units (origin at its
// bottom-left corner, y up); each is blended over what is already there,
// with exact-coverage edges, and clipped to the picture.
#include <vector>

#include <glm/glm.hpp>

#include "engine/image/Picture.h"
#include "engine/math/Color.h"
#include "engine/render/CoverageRasterizer.h"
#include "engine/render/Shape.h"

namespace Brakmor {

class CodePicture {
 public:
  // `units`: the picture's size in those units; the picture's pixels scale them.
  CodePicture(engine::Picture& picture, glm::vec2 units);

  // Fills every pixel with a blend from `top` to `bottom`.
  void Vertical(engine::Color top, engine::Color bottom);
  void Fill(const engine::Shape& shape, engine::Color color, glm::vec2 offset = glm::vec2(0.0f));

 private:
  engine::Picture& picture;
  float scale;   // pixels per unit
  float height;  // units, to turn y down
  engine::CoverageRasterizer raster;
  std::vector<engine::Path2D> paths;
};

}  // namespace Brakmor
