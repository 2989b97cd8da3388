/*
 * Turns a stage record into the solver's plain board, copying holes, occupancy and plank poses in
 * record order, so indices here match the stage's.
 */
#include "game/solver/BoardInput.h"

namespace Brakmor {

BoardInput BoardInput::FromStage(const StageData& stage, const SolverRadii& radii) {
  BoardInput input;
  input.radii = radii;
  for (const HoleData& hole : stage.HolePositions()) {
    input.holes.emplace_back(hole.Position());
    input.occupied.push_back(hole.HasScrew());
  }
  for (const PlankLevelData& data : stage.PlanksData()) {
    Plank plank;
    plank.type = data.PlankType();
    plank.layer = data.PlankLayer();
    plank.position = glm::vec2(data.Position());
    plank.rotationDegrees = data.Rotation().z;
    plank.scale = glm::vec2(data.Scale());
    for (const glm::vec3& offset : data.ScrewsPositions()) plank.holeOffsets.emplace_back(offset);
    // Pins stay empty, so BoardState works them out from the binding distance.
    input.planks.push_back(std::move(plank));
  }
  return input;
}

}  // namespace Brakmor
