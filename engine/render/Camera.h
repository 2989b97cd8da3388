#pragma once
// An orthographic camera. The world has x to the right and y up; the camera
// looks along its +z axis, so smaller z is nearer the viewer. It shows
// `OrthographicSize` world units above and below its centre, and the screen's
// aspect (width / height) times that to either side.
//
// Screen points are pixels with the origin at the top-left corner; a screen
// point's z is the distance in front of the camera.
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/physics/Ray.h"
#include "engine/render/Affine2D.h"

namespace engine {

class Camera : public Cloneable<Camera> {
 public:
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float halfHeight);
  float Aspect() const;
  Color BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(Color color) { backgroundColor = color; }
  // The vertical view angle in degrees (1 .. 179) of a perspective view;
  // kept for zoom animations, it does not change this orthographic picture.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float degrees);
  float NearClipPlane() const { return nearClipPlane; }
  void SetNearClipPlane(float distance) { nearClipPlane = distance; }

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // Starts on the near plane under the screen point, along the view direction.
  Ray ScreenPointToRay(glm::vec2 screen) const;

  // Maps world x, y to pixels of a `width` × `height` picture.
  Affine2D WorldToPixels(int width, int height) const;

  // Of the enabled cameras of active objects, the one enabled longest ago.
  static Camera* Main();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize = 5.0f;
  Color backgroundColor{0.16f, 0.17f, 0.24f, 1.0f};
  float nearClipPlane = 0.3f;
  float fieldOfView = 60.0f;
};

}  // namespace engine
