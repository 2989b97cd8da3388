#pragma once
// One plank of a stage: its shape, layer, placement and holes.
#include <cstddef>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "engine/json/Fields.h"
#include "game/level/PlankType.h"

namespace Brakmor {

class PlankLevelData {
 public:
  // Qualified: inside the class the bare name is this property.
  Brakmor::PlankType PlankType() const { return plankType; }
  // 0 is the lowest; planks of one layer collide, planks of different layers
  // pass through each other.
  int PlankLayer() const { return plankLayer; }
  // The plank's centre in board units; the depth comes from the layer.
  const glm::vec3& Position() const { return position; }
  // Euler angles in degrees; a flat board turns planks about z only.
  const glm::vec3& Rotation() const { return rotation; }
  const glm::vec3& Scale() const { return scale; }
  // Hole offsets from the plank's centre along its own rotated axes, in
  // board units and not affected by Scale(); z is ignored.
  const std::vector<glm::vec3>& ScrewsPositions() const { return screwsPositions; }

  // Where hole `index` lies on the board before anything moves: the offset
  // turned by the z rotation and added to the centre.
  glm::vec2 HoleBoardPosition(std::size_t index) const;

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{
        Field("plankType", &PlankLevelData::plankType),
        Field("plankLayer", &PlankLevelData::plankLayer, engine::Limits{0, 63}),
        Field("position", &PlankLevelData::position, engine::Limits{-50, 50}),
        Field("rotation", &PlankLevelData::rotation, engine::Limits{-3600, 3600}),
        Field("scale", &PlankLevelData::scale, engine::Limits{-100, 100}),
        Field("screwsPositions", &PlankLevelData::screwsPositions, engine::Limits{-50, 50}),
    };
  }

 private:
  // Value-initialised to 0, which is no shape: a record that never names its
  // type is caught by the level checks instead of silently becoming a shape.
  Brakmor::PlankType plankType{};
  int plankLayer = 0;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  glm::vec3 scale{1.0f};
  std::vector<glm::vec3> screwsPositions;
};

}  // namespace Brakmor
