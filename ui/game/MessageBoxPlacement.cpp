/*
 * Converts the given board height to an anchored y for the box and repeats that on every
 * LateUpdate, so later layout or camera changes are followed; setting a height also applies it at
 * once.
 */
#include "ui/game/MessageBoxPlacement.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/TutorialSpace.h"

namespace Brakmor {

void MessageBoxPlacement::SetWorldHeight(std::optional<float> y, std::optional<float> pointedAt) {
  worldHeight = y;
  pointedAtHeight = pointedAt;
  Apply();
}

void MessageBoxPlacement::Apply() {
  if (!worldHeight) return;
  engine::RectTransform& box = engine::RectTransform::Of(GetGameObject());
  // The box may not have been laid out yet; its parent has.
  const engine::RectTransform* parent = box.ParentRect();
  const engine::RectTransform& reference = parent != nullptr ? *parent : box;
  const auto anchoredY = [&](float worldY) {
    return TutorialSpace::AnchoredPositionFor(box, TutorialSpace::CanvasPointOf({0.0f, worldY, 0.0f}, reference)).y;
  };
  float y = anchoredY(*worldHeight);
  if (pointedAtHeight) {
    const float away = y >= anchoredY(*pointedAtHeight) ? 1.0f : -1.0f;
    // Shifts the centre by half the box's height: at height 200, box y 300 and spot y 100, the
    // centre goes to 400.
    y += away * box.SizeDelta().y * 0.5f;
  }
  if (y != box.AnchoredPosition().y) box.SetAnchoredPosition({box.AnchoredPosition().x, y});
}

}  // namespace Brakmor
