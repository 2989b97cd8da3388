/*
 * Converts between world units and screen pixels for an orthographic view, and keeps the list of
 * enabled cameras from which the main one is picked. The conversions share the camera's pose
 * without scale: going to pixels inverts it and flips y, while going back undoes the flip and then
 * applies the pose.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

std::vector<Camera*>& cameras() {
  static std::vector<Camera*> list;
  return list;
}

// The camera's pose without scale: a scaled camera object does not zoom.
glm::mat4 Pose(const Transform& t) {
  return glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
}

}  // namespace

void Camera::OnEnable() { cameras().push_back(this); }
// Erasing keeps the order of the others, so the front stays the camera enabled longest ago. A
// camera disabled and enabled again goes to the back.
void Camera::OnDisable() { std::erase(cameras(), this); }

Camera* Camera::Main() { return cameras().empty() ? nullptr : cameras().front(); }

// The lower limit keeps the divisions by 2 * orthographicSize finite.
void Camera::SetOrthographicSize(float halfHeight) { orthographicSize = std::max(halfHeight, 1e-4f); }

void Camera::SetFieldOfView(float degrees) { fieldOfView = std::clamp(degrees, 1.0f, 179.0f); }

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 local = glm::vec3(glm::inverse(Pose(GetTransform())) * glm::vec4(world, 1.0f));
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  // With a height of 960 and a size of 5, one unit is 96 pixels, so a point 1 above the centre
  // lands at y = 480 - 96 = 384.
  const float pixelsPerUnit = h / (2.0f * orthographicSize);
  return {w * 0.5f + local.x * pixelsPerUnit, h * 0.5f - local.y * pixelsPerUnit, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  const float unitsPerPixel = 2.0f * orthographicSize / h;
  const glm::vec3 local{(screen.x - w * 0.5f) * unitsPerPixel, (h * 0.5f - screen.y) * unitsPerPixel, screen.z};
  return glm::vec3(Pose(GetTransform()) * glm::vec4(local, 1.0f));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  Ray ray;
  ray.origin = ScreenToWorldPoint({screen, nearClipPlane});
  ray.direction = glm::normalize(GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f));
  return ray;
}

Affine2D Camera::WorldToPixels(int width, int height) const {
  const float pixelsPerUnit = static_cast<float>(height) / (2.0f * orthographicSize);
  const Affine2D view = Affine2D::FromMatrix(glm::inverse(Pose(GetTransform())));
  // The negative scale turns y up into y down. In the product below the right-hand map, `view`,
  // runs first.
  const Affine2D toPixels{pixelsPerUnit, 0, 0, -pixelsPerUnit, static_cast<float>(width) * 0.5f,
                          static_cast<float>(height) * 0.5f};
  return toPixels * view;
}

}  // namespace engine
