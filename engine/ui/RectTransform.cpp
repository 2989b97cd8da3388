/*
 * Turns anchors, pivot, offset and size delta into rectangles, and canvas points into screen
 * pixels. CalculateRect works from the current settings and the parent rectangle it is given, so
 * it can answer between layout passes. ScreenRect and the conversions instead use the scales and
 * screen height stored in the object.
 */
#include "engine/ui/RectTransform.h"

#include "engine/objects/GameObject.h"

namespace engine {

RectTransform& RectTransform::Create(std::string name, RectTransform* parent) {
  GameObject* object = GameObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr);
  return object->AddComponent<RectTransform>();
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

void RectTransform::Stretch(float left, float right, float bottom, float top) {
  SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
  SetSizeDelta({-(left + right), -(bottom + top)});
  // The pivot lands at lerp(min + left, max - right, pivot); relative to
  // lerp(min, max, pivot) that is left * (1 - pivot) - right * pivot.
  SetAnchoredPosition({left * (1.0f - pivot.x) - right * pivot.x, bottom * (1.0f - pivot.y) - top * pivot.y});
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  SetAnchors(anchor, anchor);
  SetPivot(anchor);
  SetSizeDelta(size);
  SetAnchoredPosition(position);
}

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = GetTransform().Parent();
  return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::CalculateRect(const Rect& parentRect) const {
  const glm::vec2 lo = parentRect.Min() + anchorMin * parentRect.Size();
  const glm::vec2 hi = parentRect.Min() + anchorMax * parentRect.Size();
  const glm::vec2 size = (hi - lo) + sizeDelta;
  const glm::vec2 pivotPos = lo + (hi - lo) * pivot + anchoredPosition;
  // For Stretch(20, 10) in a parent spanning 0..200 with pivot 0.5, the offset is 5 and the size
  // 170, so the pivot lands at 105 and the minimum at 105 - 85 = 20.
  const glm::vec2 min = pivotPos - size * pivot;
  return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const {
  const glm::vec2 lo = drawPivot + (rect.Min() - PivotPosition()) * drawScale;
  const glm::vec2 hi = drawPivot + (rect.Max() - PivotPosition()) * drawScale;
  // A negative scale swaps the corners, so they are sorted again before a width is taken from
  // them.
  const glm::vec2 a = glm::min(lo, hi) * canvasScale;
  const glm::vec2 b = glm::max(lo, hi) * canvasScale;
  // Flipping y makes the canvas top edge, b.y, the rectangle's origin.
  return {a.x, screenHeight - b.y, b.x - a.x, b.y - a.y};
}

glm::vec2 RectTransform::ScreenToCanvas(glm::vec2 screen) const {
  if (canvasScale <= 0.0f) return glm::vec2(0.0f);
  return {screen.x / canvasScale, (screenHeight - screen.y) / canvasScale};
}

glm::vec2 RectTransform::CanvasToScreenVector(glm::vec2 canvasDelta) const {
  // A difference between two points has no origin, so y changes sign without screenHeight.
  return {canvasDelta.x * canvasScale, -canvasDelta.y * canvasScale};
}

}  // namespace engine
