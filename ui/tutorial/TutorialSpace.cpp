/*
 * Converts between board, canvas and anchored positions, with the main camera's screen point as
 * the step between board and canvas. No state is kept, so a result holds only for the camera and
 * layout at the time of the call. Without a main camera the board and canvas conversions return
 * zero.
 */
#include "ui/tutorial/TutorialSpace.h"

#include "engine/render/Camera.h"

namespace Brakmor {

glm::vec2 TutorialSpace::CanvasPointOf(glm::vec3 world, const engine::RectTransform& reference) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return glm::vec2(0.0f);
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  return reference.ScreenToCanvas({screen.x, screen.y});
}

glm::vec3 TutorialSpace::WorldPointOf(glm::vec2 canvasPoint, const engine::RectTransform& reference) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return glm::vec3(0.0f);
  // ScreenToCanvas flips y about the screen height; the way back does the same.
  const glm::vec2 origin = reference.ScreenToCanvas({0.0f, 0.0f});  // the top-left corner in canvas units
  // Two samples give the corner and the step per pixel. On a screen 1080 high at one unit per
  // pixel they are (0, 1080) and (1, -1), so canvas point (200, 450) becomes screen point (200,
  // 630).
  const glm::vec2 perPixel = reference.ScreenToCanvas({1.0f, 1.0f}) - origin;
  if (perPixel.x == 0.0f || perPixel.y == 0.0f) return glm::vec3(0.0f);
  const glm::vec2 screen = (canvasPoint - origin) / perPixel;
  glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  world.z = 0.0f;
  return world;
}

glm::vec2 TutorialSpace::DrawnPivot(const engine::RectTransform& rect) {
  const engine::Rect screen = rect.ScreenRect();
  const glm::vec2 topLeft = rect.ScreenToCanvas({screen.x, screen.y});
  const glm::vec2 bottomRight = rect.ScreenToCanvas({screen.x + screen.width, screen.y + screen.height});
  const glm::vec2 min{topLeft.x, bottomRight.y};
  const glm::vec2 max{bottomRight.x, topLeft.y};
  return min + (max - min) * rect.Pivot();
}

glm::vec3 TutorialSpace::WorldPositionOf(const engine::RectTransform& rect) {
  return WorldPointOf(DrawnPivot(rect), rect);
}

glm::vec2 TutorialSpace::AnchoredPositionFor(const engine::RectTransform& rect, glm::vec2 point) {
  const engine::RectTransform* parent = rect.ParentRect();
  const engine::Rect area = parent != nullptr ? parent->GetRect() : engine::Rect{};
  const glm::vec2 lo = area.Min() + rect.AnchorMin() * area.Size();
  const glm::vec2 hi = area.Min() + rect.AnchorMax() * area.Size();
  // The pivot picks a point between the two anchors. In a parent of 1000 by 800 starting at zero,
  // with both anchors at 0.5, point (520, 450) gives (20, 50).
  return point - (lo + (hi - lo) * rect.Pivot());
}

}  // namespace Brakmor
