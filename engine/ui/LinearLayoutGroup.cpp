/*
 * Places children in a line along mainAxis, with one shared measuring step for layout and for size
 * queries. Measure() yields a main and a cross size per child; Arrange() then spreads spare room
 * and writes positions, while PreferredSize() sums the main sizes or takes the largest cross size.
 * Sizes the group does not control are read from the children's current rectangles.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Axis Other(Axis a) { return a == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }
int Index(Axis a) { return static_cast<int>(a); }

}  // namespace

// The result matches the children by index. With forLayout, a child stretched across the group is
// measured at the full inner size, as it will be placed; without it, its own preference is used.
std::vector<LinearLayoutGroup::ChildSizes> LinearLayoutGroup::Measure(const std::vector<RectTransform*>& children,
                                                                      glm::vec2 inner, bool forLayout) {
  const Axis cross = Other(mainAxis);
  std::vector<ChildSizes> sizes;
  sizes.reserve(children.size());
  for (RectTransform* child : children) {
    const glm::vec2 current = child->GetRect().Size();
    // Width first: a child's preferred height may depend on it.
    float width = current.x;
    if (childControlWidth) {
      width = (forLayout && mainAxis == Axis::Vertical && childForceExpandWidth)
                  ? inner.x
                  : LayoutUtility::PreferredSize(*child, Axis::Horizontal);
    }
    float height = current.y;
    if (childControlHeight) {
      // The width settled above is passed on, so wrapped text reports its height for the width it
      // will really get.
      height = (forLayout && mainAxis == Axis::Horizontal && childForceExpandHeight)
                   ? inner.y
                   : LayoutUtility::PreferredSize(*child, Axis::Vertical, width);
    }
    const glm::vec2 size{width, height};
    sizes.push_back({size[Index(mainAxis)], size[Index(cross)]});
  }
  return sizes;
}

void LinearLayoutGroup::Arrange(RectTransform& self) {
  const std::vector<RectTransform*> children = LayoutChildren(self);
  if (children.empty()) return;
  const Axis cross = Other(mainAxis);
  const Rect rect = self.GetRect();
  const glm::vec2 inner{rect.width - padding.left - padding.right, rect.height - padding.top - padding.bottom};
  std::vector<ChildSizes> sizes = Measure(children, inner, true);

  // The early return for no children matters here: size() is unsigned, and 0 - 1 would wrap to a
  // huge gap count.
  float total = spacing * static_cast<float>(children.size() - 1);
  for (const ChildSizes& s : sizes) total += s.main;
  const float innerMain = inner[Index(mainAxis)];
  // Spare room is split evenly on top of the measured sizes: three children of 80 with spacing 10
  // take 260, so in 320 each gains 20. When children overflow they are not shrunk.
  if (Controls(mainAxis) && Expands(mainAxis) && total < innerMain) {
    const float extra = (innerMain - total) / static_cast<float>(children.size());
    for (ChildSizes& s : sizes) s.main += extra;
    total = innerMain;
  }
  const float startMain = mainAxis == Axis::Horizontal ? padding.left : padding.top;
  const float startCross = cross == Axis::Horizontal ? padding.left : padding.top;
  const float innerCross = inner[Index(cross)];
  // Clamped at zero, so an overflowing line starts at the padding and runs out at the far end.
  float offset = startMain + std::max(0.0f, innerMain - total) * AlignmentShare(mainAxis);
  for (size_t i = 0; i < children.size(); ++i) {
    const ChildSizes& s = sizes[i];
    SetChildRect(*children[i], mainAxis, offset, s.main);
    // Not clamped, unlike the main axis: a centred child wider than the space overhangs equally on
    // both sides.
    SetChildRect(*children[i], cross, startCross + (innerCross - s.cross) * AlignmentShare(cross), s.cross);
    offset += s.main + spacing;
  }
}

float LinearLayoutGroup::PreferredSize(RectTransform& self, Axis axis, float width) {
  const std::vector<RectTransform*> children = LayoutChildren(self);
  const glm::vec2 inner{width - padding.left - padding.right, self.GetRect().height - padding.top - padding.bottom};
  // Along the main axis children are measured as they will be laid out
  // (a wrapped label's height depends on the width it is given).
  const std::vector<ChildSizes> sizes = Measure(children, inner, axis == mainAxis);
  const float pad = axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
  float result = 0.0f;
  if (axis == mainAxis) {
    for (const ChildSizes& s : sizes) result += s.main;
    // Gaps lie between children, so an empty group comes to its padding alone.
    if (!children.empty()) result += spacing * static_cast<float>(children.size() - 1);
  } else {
    for (const ChildSizes& s : sizes) result = std::max(result, s.cross);
  }
  return result + pad;
}

}  // namespace engine
