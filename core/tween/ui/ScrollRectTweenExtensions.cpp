/*
 * Turns a request to show a list item into one vertical move of the content. The three public
 * functions differ only in the Edge they pass to Snap, which checks the item, measures the
 * distance, clamps it to the scroll range and starts an anchored-position tween.
 */
#include "core/tween/ui/ScrollRectTweenExtensions.h"

#include <algorithm>

#include "core/tween/ui/RectTransformTweenCases.h"
#include "engine/objects/GameObject.h"

namespace Brakmor::TweenExtensions {
namespace {

using engine::RectTransform;

enum class Edge { Bottom, Top, Center };

bool IsInside(RectTransform& item, RectTransform& content) {
  // The walk starts at the item itself, so the content rectangle counts as being inside itself.
  for (engine::Transform* t = &item.GetTransform(); t != nullptr; t = t->Parent()) {
    if (&t->GetGameObject() == &content.GetGameObject()) return true;
  }
  return false;
}

TweenCaseRef Snap(engine::ScrollRect& scroll, RectTransform& target, float duration, float offset, Edge edge) {
  RectTransform* content = scroll.content.Get();
  if (content == nullptr || !IsInside(target, *content)) return nullptr;
  RectTransform* view = scroll.viewport.Get();
  if (view == nullptr) view = &RectTransform::Of(scroll.GetGameObject());

  // Canvas space, y up: how far the content has to move up.
  const engine::Rect item = target.GetRect();
  const engine::Rect viewRect = view->GetRect();
  const engine::Rect contentRect = content->GetRect();
  float delta = 0.0f;
  switch (edge) {
    // With the view's bottom at 0, the item's bottom at -100 and offset 10, delta is 110.
    case Edge::Bottom: delta = viewRect.y + offset - item.y; break;
    case Edge::Top: delta = viewRect.YMax() - offset - item.YMax(); break;
    case Edge::Center: delta = viewRect.Center().y + offset - item.Center().y; break;
  }
  // The content's top may not come below the view's top, nor its bottom
  // above the view's bottom (when it is taller than the view).
  const float lowest = viewRect.YMax() - contentRect.YMax();
  // In a view of 0..400, content at -600..400 may move by 0..600. Content at 100..400 would give
  // an upper bound of -100; max raises it to 0, which pins the short list and keeps the bounds in
  // the order std::clamp requires.
  const float highest = std::max(lowest, viewRect.y - contentRect.y);
  delta = std::clamp(delta, lowest, highest);

  scroll.StopMovement();
  return DOAnchoredPosition(*content, content->AnchoredPosition() + glm::vec2(0.0f, delta), duration);
}

}  // namespace

TweenCaseRef DoSnapTargetBottom(engine::ScrollRect& scroll, RectTransform& target, float duration, float offset) {
  return Snap(scroll, target, duration, offset, Edge::Bottom);
}
TweenCaseRef DoSnapTargetTop(engine::ScrollRect& scroll, RectTransform& target, float duration, float offset) {
  return Snap(scroll, target, duration, offset, Edge::Top);
}
TweenCaseRef SnapToTarget(engine::ScrollRect& scroll, RectTransform& target, float duration, float offset) {
  return Snap(scroll, target, duration, offset, Edge::Center);
}

}  // namespace Brakmor::TweenExtensions
