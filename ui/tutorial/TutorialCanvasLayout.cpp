/*
 * Assembles the tutorial canvas as one object tree: a stretched root with its own sorted canvas,
 * the dimming layer, then the hand, and last the controller wired to both. Everything visible is
 * built switched off, and the controller's Init still has to run before its static operations find
 * the canvas.
 */
#include "ui/tutorial/TutorialCanvasLayout.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/tutorial/TutorialDimming.h"
#include "ui/tutorial/TutorialPointer.h"

namespace Brakmor {

TutorialCanvasController& TutorialCanvasLayout::Build(engine::RectTransform& canvasRoot) {
  engine::RectTransform& root = engine::RectTransform::Create(CANVAS_NAME, &canvasRoot);
  root.Stretch();
  auto& canvas = root.GetGameObject().AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = TutorialCanvasController::SORTING_ORDER;
  // Lifted buttons answer taps; the dimming takes the rest.
  root.GetGameObject().AddComponent<engine::GraphicRaycaster>();

  engine::RectTransform& fade = engine::RectTransform::Create(FADE_NAME, &root);
  fade.Stretch();
  auto& group = fade.GetGameObject().AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  TutorialDimming dimming = TutorialDimming::Build(fade);
  // An inactive layer counts as not dimmed, so the first lift that asks for dimming starts the
  // fade.
  fade.GetGameObject().SetActive(false);

  engine::Animator& pointer = TutorialPointer::Build(root);
  auto& controller = root.GetGameObject().AddComponent<TutorialCanvasController>();
  controller.fadeCanvasGroup = &group;
  controller.pointerAnimator = &pointer;
  controller.dimming = dimming;
  canvas.SetEnabled(false);
  return controller;
}

}  // namespace Brakmor
