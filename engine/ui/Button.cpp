/*
 * Keeps one pressed flag and ties the scale and tint feedback to its changes. Pointer events and
 * disabling all go through the same setter, which saves the colour on press and puts it back on
 * release.
 */
#include "engine/ui/Button.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableOf(GetGameObject()); }

Graphic* Button::Target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

void Button::SetPressed(bool value) {
  // Without this a second press would save the tinted colour as the resting one.
  if (pressed == value) return;
  pressed = value;
  RectTransform::Of(GetGameObject()).SetFeedbackScale(value ? pressedScale : 1.0f);
  if (Graphic* g = Target()) {
    if (value) {
      restColor = g->color;
      g->color = {restColor.r * pressedTint.r, restColor.g * pressedTint.g, restColor.b * pressedTint.b,
                  restColor.a * pressedTint.a};
    } else {
      g->color = restColor;
    }
  }
}

void Button::OnPointerDown(const PointerEventData& /*event*/) {
  if (IsInteractable()) SetPressed(true);
}

// No interactable check here, so a button locked while held still returns to its normal look.
void Button::OnPointerUp(const PointerEventData& /*event*/) { SetPressed(false); }

void Button::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsInteractable()) onClick.Invoke();
}

// A button disabled in mid-press must not stay shrunk and dark.
void Button::OnDisable() { SetPressed(false); }

}  // namespace engine
