#pragma once
// A tappable control: a press on it and a release still over it is a click.
// While pressed it shrinks slightly and darkens its target graphic, so the
// finger sees the button take the tap. A non-interactable button (or one
// under a non-interactable canvas group) still takes the press, so the tap
// does not fall through to the board, but it neither clicks nor reacts.
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

class Button : public Cloneable<Button>, public PointerHandler {
 public:
  Event<> onClick;
  bool interactable = true;
  // Press feedback: the scale and the colour multiplier while held.
  float pressedScale = 0.95f;
  Color pressedTint{0.82f, 0.82f, 0.82f, 1.0f};
  // The graphic tinted while pressed; the object's first graphic if unset.
  Weak<Graphic> targetGraphic;

  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed; }

  bool WantsPress() const override { return true; }
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void OnDisable() override;

 private:
  void SetPressed(bool value);
  Graphic* Target() const;

  bool pressed = false;
  Color restColor;
};

}  // namespace engine
