#pragma once
// Builds the tutorial canvas in code on the root canvas, after the pages:
// a canvas of its own drawn above them, holding the dimming layer (hidden)
// and the pointing hand (hidden), with its controller.
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/TutorialCanvasController.h"

namespace Brakmor {

class TutorialCanvasLayout {
 public:
  static constexpr const char* CANVAS_NAME = "Tutorial Canvas";
  static constexpr const char* FADE_NAME = "Fade";

  static TutorialCanvasController& Build(engine::RectTransform& canvasRoot);
};

}  // namespace Brakmor
