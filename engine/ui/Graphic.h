#pragma once
// Base of everything the user interface draws. A graphic fills its object's
// RectTransform; its colour is multiplied by the alpha of the canvas groups
// above it. With raycastTarget it is what the pointer hits.
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/ui/ChangeKey.h"

namespace engine {

class RectTransform;
class UIDrawList;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform& GetRectTransform() const;

  // Appends this graphic's triangles; `alpha` is the groups' product.
  virtual void Draw(UIDrawList& list, float alpha) = 0;
  // Natural size along an axis for layout (canvas units), or < 0 when the
  // graphic has none and keeps whatever size it is given. `width` is the
  // width the height is asked for.
  virtual float PreferredWidth() const { return -1.0f; }
  virtual float PreferredHeight(float /*width*/) const { return -1.0f; }
  // A key of everything Draw reads besides the rectangle and the alpha (the
  // colour, the picture and its version, the shape's settings): while it
  // and the layout stay the same, last frame's triangles are used again.
  // A graphic that does not describe itself answers a new key every time
  // and is drawn anew every frame.
  virtual std::uint64_t DrawKey() const;

 protected:
  // The key of the base's settings, for subclasses to add theirs to.
  ChangeKey BaseDrawKey() const { return ChangeKey().Add(color); }
  Color Tinted(float alpha) const { return color.WithAlpha(color.a * alpha); }
};

}  // namespace engine
