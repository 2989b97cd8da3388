/*
 * Moves the content by rewriting its anchored position, from the pointer while dragging and from
 * velocity or a spring afterwards. OffsetFor is the shared measure: it tells how far a proposed
 * move would leave the content past an end, and dragging, gliding and Overshoot all build on it.
 * Position changes made here go through SetContentPosition, which respects the enabled axes and
 * raises the event. LateUpdate samples the drag's velocity each frame so that OnEndDrag only has
 * to clear the flag for the glide to begin.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// How far a content dragged `overStretch` past its end actually goes:
// it approaches the view size asymptotically.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // The result keeps the sign of the stretch and stays below the view size. With a view of 100, a
  // stretch of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
  return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Moves `current` towards `target` like a critically damped spring that
// settles in about `smoothTime` seconds; updates `speed`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (result > target)) {
    // Landing exactly on the target with no speed lets the caller see the motion as finished.
    result = target;
    speed = 0.0f;
  }
  return result;
}

}  // namespace

RectTransform* ScrollRect::View() const {
  // An unset viewport and one that no longer resolves both fall back to this object's own
  // rectangle.
  if (RectTransform* v = viewport.Get()) return v;
  return GetGameObject().GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
  RectTransform* view = View();
  return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds(glm::vec2 delta) const {
  RectTransform* c = content.Get();
  RectTransform* parent = c ? c->ParentRect() : nullptr;
  if (c == nullptr || parent == nullptr) return {};
  // Recalculated rather than read from GetRect(), which holds the last layout pass, so a position
  // set earlier in the same frame already counts.
  Rect r = c->CalculateRect(parent->GetRect());
  r.x += delta.x;
  r.y += delta.y;
  return r;
}

glm::vec2 ScrollRect::OffsetFor(glm::vec2 delta) const {
  RectTransform* c = content.Get();
  if (c == nullptr) return glm::vec2(0.0f);
  const Rect view = ViewBounds();
  Rect bounds = ContentBounds(delta);
  // Content smaller than the view rests where its pivot puts it.
  glm::vec2 min = bounds.Min();
  glm::vec2 max = bounds.Max();
  const glm::vec2 excess = view.Size() - bounds.Size();
  for (int a = 0; a < 2; ++a) {
    // Small content is widened to the view's size around its pivot. With a view of 100, content of
    // 60 and pivot 1, the excess of 40 all goes below the minimum, so the content rests against
    // the top or right end.
    if (excess[a] > 0.0f) {
      min[a] -= excess[a] * c->Pivot()[a];
      max[a] += excess[a] * (1.0f - c->Pivot()[a]);
    }
  }
  glm::vec2 offset{0.0f};
  const bool axes[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a] || movementType == MovementType::Unrestricted) continue;
    // A gap at the low end gives a negative offset: content starting at 10 in a view starting at 0
    // yields -10. The low end is tested first, and after the widening above at most a rounding
    // error can open both.
    if (min[a] > view.Min()[a]) offset[a] = view.Min()[a] - min[a];
    else if (max[a] < view.Max()[a]) offset[a] = view.Max()[a] - max[a];
  }
  return offset;
}

glm::vec2 ScrollRect::Overshoot() const { return OffsetFor(glm::vec2(0.0f)); }

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* c = content.Get();
  if (c == nullptr) return;
  // A disabled axis keeps its present value, so callers may compute both axes freely.
  if (!horizontal) position.x = c->AnchoredPosition().x;
  if (!vertical) position.y = c->AnchoredPosition().y;
  if (position == c->AnchoredPosition()) return;
  c->SetAnchoredPosition(position);
  // Raised after the new position is stored, since NormalizedPosition() reads it back from the
  // content. An unchanged position has already returned, so listeners are not called for it.
  onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  RectTransform* c = content.Get();
  if (c == nullptr) return;
  dragging = true;
  velocity = glm::vec2(0.0f);
  dragStartPointer = c->ScreenToCanvas(event.position);
  dragStartContent = c->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  RectTransform* c = content.Get();
  if (!dragging || c == nullptr) return;
  // Measured from the start of the drag instead of adding up deltas, so the rubber band's
  // reduction is not applied again to an already reduced position.
  glm::vec2 position = dragStartContent + (c->ScreenToCanvas(event.position) - dragStartPointer);
  const glm::vec2 offset = OffsetFor(position - c->AnchoredPosition());
  if (movementType == MovementType::Elastic) {
    const Rect view = ViewBounds();
    for (int a = 0; a < 2; ++a) {
      // Adding the offset puts the content on its end, and subtracting the rubber delta lets it
      // out again by the reduced amount. Dragged 100 past the end of a 100 unit view, it shows
      // about 35.5 past it.
      if (offset[a] != 0.0f) position[a] += offset[a] - RubberDelta(offset[a], view.Size()[a]);
    }
  } else if (movementType == MovementType::Clamped) {
    position += offset;
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) { dragging = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (c == nullptr) return;
  const float dt = Time::UnscaledDeltaTime();
  // A frame without elapsed time would divide by zero in the velocity sample below.
  if (dt <= 0.0f) return;
  const glm::vec2 offset = Overshoot();
  if (!dragging && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
    glm::vec2 position = c->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
        float speed = velocity[a];
        // The spring starts from the current velocity, so a flick that runs past an end slows and
        // returns without a jump.
        position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
        // Settled within a hundredth of a unit: snap onto the end.
        if (std::abs(speed) < 1.0f && std::abs(offset[a]) < 0.01f) speed = 0.0f;
        velocity[a] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the glide independent of frame rate: with 0.135, half a
        // second leaves about 0.37 of the velocity however many frames it took.
        velocity[a] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity[a]) < 1.0f) velocity[a] = 0.0f;
        position[a] += velocity[a] * dt;
      } else {
        velocity[a] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      const glm::vec2 clampOffset = OffsetFor(position - c->AnchoredPosition());
      position += clampOffset;
    }
    SetContentPosition(position);
  }
  if (dragging && inertia) {
    const glm::vec2 frameVelocity = (c->AnchoredPosition() - previousPosition) / dt;
    // Blends in the newest frame's speed to smooth out jitter: a frame of 1/60 s has weight 1/6,
    // and one of 0.1 s or longer replaces the old value entirely.
    velocity = velocity + (frameVelocity - velocity) * std::min(1.0f, dt * 10.0f);
  }
  // Stored outside drags too, so the first sample of a new drag does not include distance covered
  // by an earlier glide.
  previousPosition = c->AnchoredPosition();
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  const Rect view = ViewBounds();
  const Rect bounds = ContentBounds();
  glm::vec2 result{0.0f};
  for (int a = 0; a < 2; ++a) {
    const float range = bounds.Size()[a] - view.Size()[a];
    if (range <= 0.0f) {
      // Content that fits has no range to divide by, so it reports one of the two ends.
      result[a] = bounds.Min()[a] > view.Min()[a] ? 1.0f : 0.0f;
      continue;
    }
    // With a view of 0..100 and content of 300 starting at -50, this is 50 / 200 = 0.25.
    result[a] = (view.Min()[a] - bounds.Min()[a]) / range;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
  RectTransform* c = content.Get();
  if (c == nullptr) return;
  const Rect view = ViewBounds();
  const Rect bounds = ContentBounds();
  glm::vec2 position = c->AnchoredPosition();
  for (int a = 0; a < 2; ++a) {
    const float range = bounds.Size()[a] - view.Size()[a];
    if (range <= 0.0f) continue;
    const float targetMin = view.Min()[a] - value[a] * range;
    position[a] += targetMin - bounds.Min()[a];
  }
  // Stops any glide or spring speed from carrying the content away from the requested place.
  velocity = glm::vec2(0.0f);
  SetContentPosition(position);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }

void ScrollRect::OnCloned(const CloneMap& map) {
  // Each reference that still resolves is passed through the clone map; an empty one is left
  // alone.
  if (RectTransform* c = content.Get()) content = map.MapAs(c);
  if (RectTransform* v = viewport.Get()) viewport = map.MapAs(v);
}

}  // namespace engine
