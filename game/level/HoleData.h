#pragma once
// One hole in the board, in board units (x right, y up). Only x and y are
// used: the board hole takes its own fixed depth.
#include <tuple>

#include <glm/glm.hpp>

#include "engine/json/Fields.h"

namespace Brakmor {

class HoleData {
 public:
  HoleData() = default;
  // Used when a booster adds a free hole during play.
  HoleData(glm::vec3 position, bool hasScrew) : position(position), hasScrew(hasScrew) {}

  const glm::vec3& Position() const { return position; }
  // A screw sits in this hole when the stage starts.
  bool HasScrew() const { return hasScrew; }

  static constexpr auto Fields() {
    return std::tuple{engine::Field("position", &HoleData::position, engine::Limits{-50, 50}), engine::Field("hasScrew", &HoleData::hasScrew)};
  }

 private:
  glm::vec3 position{0.0f};
  bool hasScrew = false;
};

}  // namespace Brakmor
