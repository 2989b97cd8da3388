#pragma once
// Builds the level map's place on the root canvas: a rectangle filling the
// canvas, below every page, with a backdrop for the strips beside a 9:16 map
// on wider screens. MapBehavior fills it with chunks.
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class MapLayout {
 public:
  static constexpr const char* NAME = "Level Map";
  static engine::RectTransform& Build(engine::RectTransform& canvasRoot);
};

}  // namespace Brakmor
