/*
 * Switches a marker's centre image between its two stored colours, and re-points that image
 * reference when the marker is cloned.
 */
#include "ui/game/StageBehavior.h"

#include "engine/objects/GameObject.h"

namespace Brakmor {

void StageBehavior::SetDefaultColor() {
  if (engine::Image* image = centerImage.Get()) image->color = defaultColor;
}

void StageBehavior::SetActiveColor() {
  if (engine::Image* image = centerImage.Get()) image->color = activeColor;
}

void StageBehavior::OnCloned(const engine::CloneMap& map) {
  centerImage = map.MapAs(centerImage.Get());
}

}  // namespace Brakmor
