#pragma once
// Base of the components that place their children: each layout pass calls
// Arrange(), which writes the children's anchors, positions and (when it
// controls them) sizes. Children that are inactive or carry a LayoutElement
// with ignoreLayout are left alone.
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/ChangeKey.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

class RectTransform;

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Where children sit when they do not fill the space.
enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class LayoutGroup : public Component, public LayoutInput {
 public:
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  virtual void Arrange(RectTransform& self) = 0;
  // The size that holds every child at its preferred size.
  virtual float PreferredSize(RectTransform& self, Axis axis, float width) = 0;

 protected:
  // The key of the base's settings, for subclasses to add theirs to.
  ChangeKey BaseKey() const { return ChangeKey().Add(padding).Add(childAlignment); }
  static std::vector<RectTransform*> LayoutChildren(RectTransform& self);
  // 0, 0.5 or 1 along an axis (x from the left, y from the top).
  float AlignmentShare(Axis axis) const;
  // Puts a child's top-left corner at `offset` from the parent's top-left
  // (canvas units, y down) with the given size.
  static void SetChildRect(RectTransform& child, Axis axis, float offset, float size);
};

}  // namespace engine
