/*
 * Enlarges the orthographic size once, in Awake, when the view's half-width falls short of the
 * minimum; a wide enough view is left alone.
 */
#include "game/CameraScaler.h"

#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"

namespace Brakmor {

void CameraScaler::Awake() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (camera == nullptr) return;
  const float width = camera->Aspect() * camera->OrthographicSize();
  engine::Preferences::SetFloat(WIDTH_PREFERENCE, width);
  // With size 8, half-width 4.5 and a minimum of 6 the size becomes 8 * 6 / 4.5 = 10.67; the zero
  // test guards the division.
  if (width < minWidth && width > 0.0f) camera->SetOrthographicSize(camera->OrthographicSize() * minWidth / width);
}

}  // namespace Brakmor
