#include "game/level/PlankLevelData.h"

#include <cmath>

namespace Brakmor {

glm::vec2 PlankLevelData::HoleBoardPosition(std::size_t index) const {
  const glm::vec3& offset = screwsPositions[index];
  const float angle = glm::radians(rotation.z);
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  // Positive angles turn counter-clockwise (x towards y).
  return {position.x + c * offset.x - s * offset.y, position.y + s * offset.x + c * offset.y};
}

}  // namespace Brakmor
