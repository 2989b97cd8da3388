/*
 * Shared helpers for groups that place children: which children count, how alignment becomes a
 * fraction, and how a top-left offset is written as anchors and a pivot position. Subclasses call
 * LayoutChildren() first, then SetChildRect() once per axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren(RectTransform& self) {
  std::vector<RectTransform*> out;
  Transform& t = self.GetTransform();
  for (size_t i = 0; i < t.ChildCount(); ++i) {
    GameObject& child = t.GetChild(i).GetGameObject();
    if (!child.ActiveSelf()) continue;
    auto* rt = child.GetComponent<RectTransform>();
    if (rt == nullptr) continue;
    if (auto* element = child.GetComponent<LayoutElement>(); element && element->Enabled() && element->ignoreLayout) {
      continue;
    }
    out.push_back(rt);
  }
  return out;
}

float LayoutGroup::AlignmentShare(Axis axis) const {
  const int index = static_cast<int>(childAlignment);
  // The enum runs row by row in threes, so its order matters: MiddleRight is 5, giving 5 % 3 = 2
  // (share 1) across and 5 / 3 = 1 (share 0.5) down.
  const int step = axis == Axis::Horizontal ? index % 3 : index / 3;
  return static_cast<float>(step) * 0.5f;
}

void LayoutGroup::SetChildRect(RectTransform& child, Axis axis, float offset, float size) {
  const int a = static_cast<int>(axis);
  glm::vec2 anchorMin = child.AnchorMin();
  glm::vec2 anchorMax = child.AnchorMax();
  glm::vec2 sizeDelta = child.SizeDelta();
  glm::vec2 position = child.AnchoredPosition();
  anchorMin[a] = axis == Axis::Horizontal ? 0.0f : 1.0f;
  anchorMax[a] = anchorMin[a];
  sizeDelta[a] = size;
  // Vertical positions count upwards from the top anchor, hence the minus signs: offset 10, size
  // 40 and pivot 0.5 give -30.
  position[a] = axis == Axis::Horizontal ? offset + size * child.Pivot().x : -offset - size * (1.0f - child.Pivot().y);
  child.SetAnchors(anchorMin, anchorMax);
  child.SetSizeDelta(sizeDelta);
  child.SetAnchoredPosition(position);
}

}  // namespace engine
