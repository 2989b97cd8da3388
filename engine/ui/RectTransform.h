#pragma once
// The rectangle of a user-interface object, placed inside its parent's
// rectangle. It sits beside the object's Transform and drives it: every
// layout pass writes the pivot's offset from the parent's pivot into the
// Transform's local x and y (canvas units); the local z is left as it is
// (the third coordinate of a 3D anchored position). The Transform's local
// scale still applies when drawing and hit-testing (pop animations).
//
// Canvas space: units of the canvas (reference pixels after scaling),
// origin at the canvas's bottom-left corner, y up.
//   anchor corners  = parent.min + anchorMin/Max * parent.size
//   size            = (anchorMax corner - anchorMin corner) + sizeDelta
//   pivot position  = lerp(anchor corners, pivot) + anchoredPosition
//   rect.min        = pivot position - size * pivot
#include <string>

#include <glm/glm.hpp>

#include "engine/math/Rect.h"
#include "engine/objects/Component.h"
#include "engine/objects/LayoutChanges.h"

namespace engine {

class RectTransform final : public Cloneable<RectTransform> {
 public:
  // A new active object with a RectTransform, under `parent` (or a root).
  static RectTransform& Create(std::string name, RectTransform* parent = nullptr);
  // The object's RectTransform, added if it has none.
  static RectTransform& Of(GameObject& object);

  // The layout settings are read and written through these: a change is
  // noted in LayoutChanges, which is what makes the next frame lay out.
  glm::vec2 AnchorMin() const { return anchorMin; }
  glm::vec2 AnchorMax() const { return anchorMax; }
  glm::vec2 Pivot() const { return pivot; }
  glm::vec2 AnchoredPosition() const { return anchoredPosition; }
  glm::vec2 SizeDelta() const { return sizeDelta; }
  void SetAnchorMin(glm::vec2 value) { Change(anchorMin, value); }
  void SetAnchorMax(glm::vec2 value) { Change(anchorMax, value); }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
  }
  void SetPivot(glm::vec2 value) { Change(pivot, value); }
  void SetAnchoredPosition(glm::vec2 value) { Change(anchoredPosition, value); }
  void SetSizeDelta(glm::vec2 value) { Change(sizeDelta, value); }

  // Fills the parent, inset by the given margins (canvas units).
  void Stretch(float left = 0.0f, float right = 0.0f, float bottom = 0.0f, float top = 0.0f);
  // Fixed size at an anchor point that is also the pivot.
  void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));

  RectTransform* ParentRect() const;
  // The rectangle these settings give inside `parentRect`.
  Rect CalculateRect(const Rect& parentRect) const;
  // The rectangle from the last layout pass, canvas space.
  const Rect& GetRect() const { return rect; }
  glm::vec2 PivotPosition() const { return rect.Min() + rect.Size() * pivot; }

  // A multiplier on top of the Transform's scale, for press feedback that
  // must not fight animations of the Transform's own scale.
  float FeedbackScale() const { return feedbackScale; }
  void SetFeedbackScale(float value) {
    if (feedbackScale == value) return;
    feedbackScale = value;
    LayoutChanges::NoteScale();
  }

  // Where the rectangle is drawn: screen pixels, origin top-left, after the
  // scales of this object and its parents.
  Rect ScreenRect() const;
  // Screen pixels per canvas unit, scales included.
  glm::vec2 PixelScale() const { return drawScale * canvasScale; }
  // The product of the scales of this object and its parents.
  glm::vec2 DrawScale() const { return drawScale; }
  // Screen pixels per canvas unit, without the objects' scales.
  float CanvasScale() const { return canvasScale; }
  // Screen pixels to canvas space and back (canvas scale only).
  glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
  glm::vec2 CanvasToScreenVector(glm::vec2 canvasDelta) const;

 private:
  friend class UISystem;

  template <class T>
  static void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    LayoutChanges::Note();
  }

  // The layout settings: only through the setters, so no change goes unseen.
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};
  float feedbackScale = 1.0f;

  // Filled by the layout pass.
  Rect rect;
  // Drawn pivot in canvas space and the product of scales down to here.
  glm::vec2 drawPivot{0.0f};
  glm::vec2 drawScale{1.0f};
  float canvasScale = 1.0f;   // screen pixels per canvas unit
  float screenHeight = 0.0f;  // pixels, to flip y
};

}  // namespace engine
