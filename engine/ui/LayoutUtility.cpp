/*
 * Answers an object's preferred size by asking its components in a fixed order and taking the
 * first usable answer. A group may in turn ask about its own children, so a query can run down the
 * tree.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutUtility::PreferredSize(RectTransform& rt, Axis axis, float width) {
  GameObject& object = rt.GetGameObject();
  const bool horizontal = axis == Axis::Horizontal;
  if (auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
    const float value = horizontal ? element->preferredWidth : element->preferredHeight;
    // Zero counts as a set size; a negative value falls through to the next source, per axis.
    if (value >= 0.0f) return value;
  }
  if (width < 0.0f) width = rt.GetRect().width;
  if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
    return group->PreferredSize(rt, axis, width);
  }
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->Enabled()) continue;
    const float value = horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight(width);
    // A graphic without a natural size answers below zero, and the next one is tried.
    if (value >= 0.0f) return value;
  }
  return horizontal ? rt.GetRect().width : rt.GetRect().height;
}

}  // namespace engine
