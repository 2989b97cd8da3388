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
  const int step = axis == Axis::Horizontal ? index % 3 : index / 3;
  return static_cast<float>(step) * 0.5f;
}

void LayoutGroup::SetChildRect(RectTransform& child, Axis axis, float offset, float size) {
  const int a = static_cast<int>(axis);
  child.anchorMin[a] = axis == Axis::Horizontal ? 0.0f : 1.0f;
  child.anchorMax[a] = child.anchorMin[a];
  child.sizeDelta[a] = size;
  if (axis == Axis::Horizontal) {
    child.anchoredPosition.x = offset + size * child.pivot.x;
  } else {
    child.anchoredPosition.y = -offset - size * (1.0f - child.pivot.y);
  }
}

}  // namespace engine
