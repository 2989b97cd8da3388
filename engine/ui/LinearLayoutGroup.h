#pragma once
// Places children one after another along one axis: left to right
// (HorizontalLayoutGroup) or top to bottom (VerticalLayoutGroup), with
// padding and spacing in canvas units. When it controls a child's size
// along an axis it gives it its preferred size there; force-expand hands
// out the spare room (main axis) or the full inner size (cross axis).
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void Arrange(RectTransform& self) override;
  float PreferredSize(RectTransform& self, Axis axis, float width) override;
  std::uint64_t LayoutKey() const override {
    return BaseKey()
        .Add(spacing).Add(childControlWidth).Add(childControlHeight)
        .Add(childForceExpandWidth).Add(childForceExpandHeight)
        .Value();
  }

 protected:
  explicit LinearLayoutGroup(Axis axis) : mainAxis(axis) {}

 private:
  struct ChildSizes {
    float main;
    float cross;
  };
  // Sizes the children would get inside an inner box of these dimensions.
  std::vector<ChildSizes> Measure(const std::vector<RectTransform*>& children, glm::vec2 inner, bool forLayout);
  bool Controls(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }
  bool Expands(Axis axis) const { return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight; }

  Axis mainAxis;
};

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LinearLayoutGroup> {
 public:
  HorizontalLayoutGroup() : Cloneable(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LinearLayoutGroup> {
 public:
  VerticalLayoutGroup() : Cloneable(Axis::Vertical) {}
};

}  // namespace engine
