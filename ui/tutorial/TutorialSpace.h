#pragma once
// Tutorials place their hints by board coordinates (a hole's position, a
// point above a button); the interface lives in canvas units. These turn one
// into the other through the game camera and the canvas's last layout.
// Canvas points have their origin at the canvas's bottom-left corner, y up.
#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"

namespace Brakmor {

class TutorialSpace {
 public:
  // The canvas point over the board point `world`; `reference` is any laid-out
  // element of the same canvas.
  static glm::vec2 CanvasPointOf(glm::vec3 world, const engine::RectTransform& reference);
  // The board point under a canvas point.
  static glm::vec3 WorldPointOf(glm::vec2 canvasPoint, const engine::RectTransform& reference);
  // Where `rect`'s pivot is drawn, canvas units (its parents' scales included).
  static glm::vec2 DrawnPivot(const engine::RectTransform& rect);
  // The board point under `rect`'s drawn pivot.
  static glm::vec3 WorldPositionOf(const engine::RectTransform& rect);
  // The anchored position that puts `rect`'s pivot at the canvas point `point`,
  // given its parent's last layout (unscaled parents).
  static glm::vec2 AnchoredPositionFor(const engine::RectTransform& rect, glm::vec2 point);
};

}  // namespace Brakmor
