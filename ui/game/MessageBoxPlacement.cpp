/*
 * Turns a stored board height into the box's anchored y, once when the height is set and again in
 * each late update, so a new parent or camera position is followed.
 */
#include "ui/game/MessageBoxPlacement.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/TutorialSpace.h"

namespace Brakmor {

void MessageBoxPlacement::SetWorldHeight(std::optional<float> y) {
  worldHeight = y;
  Apply();
}

void MessageBoxPlacement::Apply() {
  if (!worldHeight) return;
  engine::RectTransform& box = engine::RectTransform::Of(GetGameObject());
  // The box may not have been laid out yet; its parent has.
  const engine::RectTransform* parent = box.ParentRect();
  const glm::vec2 point = TutorialSpace::CanvasPointOf({0.0f, *worldHeight, 0.0f}, parent != nullptr ? *parent : box);
  const float y = TutorialSpace::AnchoredPositionFor(box, point).y;
  // Writes only a changed y, so a settled box isn't moved again each frame.
  if (y != box.AnchoredPosition().y) box.SetAnchoredPosition({box.AnchoredPosition().x, y});
}

}  // namespace Brakmor
