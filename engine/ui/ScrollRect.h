#pragma once
// A scroll view: dragging moves `content` inside `viewport` (the scroll
// view's own rectangle when unset). Released, the content glides on with
// its last velocity, which falls by `decelerationRate` per second; past an
// end it is pulled back by a critically damped spring that takes about
// `elasticity` seconds. While dragged past an end it follows the finger
// less and less (rubber band). Distances are canvas units; time is real
// time, so a paused game still scrolls.
#include <glm/glm.hpp>

#include "engine/events/Event.h"
#include "engine/math/Rect.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

class ScrollRect : public Cloneable<ScrollRect>, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Weak<RectTransform> content;
  Weak<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  // Share of the velocity left after one second of gliding.
  float decelerationRate = 0.135f;
  // Raised with the normalized position whenever the content moved.
  Event<glm::vec2> onValueChanged;

  glm::vec2 Velocity() const { return velocity; }
  void StopMovement() { velocity = glm::vec2(0.0f); }
  bool IsDragging() const { return dragging; }

  // 0 = left / bottom end, 1 = right / top end, per axis.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 value);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);

  // How far the content is past its ends (what moving it by this would
  // undo), canvas units; zero when inside.
  glm::vec2 Overshoot() const;

  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 protected:
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;

 private:
  RectTransform* View() const;
  // Content and view rectangles in the view's parent space, content moved
  // by `delta` from where it is now.
  Rect ContentBounds(glm::vec2 delta = glm::vec2(0.0f)) const;
  Rect ViewBounds() const;
  glm::vec2 OffsetFor(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);

  glm::vec2 velocity{0.0f};
  bool dragging = false;
  glm::vec2 dragStartPointer{0.0f};  // canvas units
  glm::vec2 dragStartContent{0.0f};
  glm::vec2 previousPosition{0.0f};
};

}  // namespace engine
