#pragma once
// The preferred size of a user-interface object along one axis, in canvas
// units. In order: a LayoutElement's setting, a layout group's size from its
// children, a graphic's natural size (a label's text), else its current size.
namespace engine {

class RectTransform;

enum class Axis { Horizontal = 0, Vertical = 1 };

class LayoutUtility {
 public:
  // `width` is the width a height is asked for (< 0: the current width).
  static float PreferredSize(RectTransform& rt, Axis axis, float width = -1.0f);
};

}  // namespace engine
