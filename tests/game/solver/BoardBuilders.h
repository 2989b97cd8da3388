#pragma once
// Small boards for solver tests, written as board holes and plank records.
#include <vector>

#include "game/solver/BoardInput.h"

namespace Brakmor::test {

inline BoardInput::Plank Straight(PlankType type, int layer, glm::vec2 position, float degrees,
                                  std::vector<glm::vec2> holes) {
  BoardInput::Plank plank;
  plank.type = type;
  plank.layer = layer;
  plank.position = position;
  plank.rotationDegrees = degrees;
  plank.holeOffsets = std::move(holes);
  return plank;
}

struct Hole {
  glm::vec2 at;
  bool screw;
};

inline BoardInput Board(std::vector<Hole> holes, std::vector<BoardInput::Plank> planks) {
  BoardInput input;
  for (const Hole& h : holes) {
    input.holes.push_back(h.at);
    input.occupied.push_back(h.screw);
  }
  input.planks = std::move(planks);
  return input;
}

// A plank of size 2 lying along x from (-1, 0) to (1, 0), held at both ends.
inline BoardInput::Plank Bar(int layer = 0) {
  return Straight(PlankType::Normal_size_2, layer, {0, 0}, 0, {{-1, 0}, {1, 0}});
}

}  // namespace Brakmor::test
