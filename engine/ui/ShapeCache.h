#pragma once
// Shapes drawn in code (no art files): circles, the corner piece of rounded
// rectangles and a few icons, rasterised per pixel size into white
// pictures with antialiased edges and tinted when drawn; a picture paints
// itself when first drawn and again whenever its pixels were let go.
#include <memory>

#include "engine/image/Picture.h"

namespace engine {

enum class IconKind { Play, Pause, Close, Check, Plus, Star, Heart, Lock };

class ShapeCache {
 public:
  // A disc filling a square picture `diameter` pixels wide.
  static std::shared_ptr<const Picture> Circle(int diameter);
  // A rounded square 2 * radius + 2 pixels wide, to be drawn nine-sliced
  // with a border of radius + 1 on every side.
  static std::shared_ptr<const Picture> RoundedCorner(int radius);
  static std::shared_ptr<const Picture> Icon(IconKind kind, int size);
  static void Clear();
};

}  // namespace engine
