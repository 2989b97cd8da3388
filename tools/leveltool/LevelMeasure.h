#pragma once
// One level's row of the level tool's table: its stages' measures
// (StageMeasure) put together, the layers it uses, the time its countdowns
// leave at a human pace, and one difficulty number for the curve.
#include <string>
#include <vector>

#include "game/level/LevelData.h"
#include "game/solver/StageMeasure.h"

namespace leveltool {

struct LevelMeasure {
  // A player's pace: seconds a move takes to see and make.
  static constexpr float HUMAN_SECONDS_PER_MOVE = 2.0f;

  std::vector<Brakmor::StageMeasure> stages;
  int planks = 0, screws = 0, freeHoles = 0, layers = 0;
  // The least, over the stages, of the countdown minus the shortest
  // solution at a human pace (negative: out of reach).
  float spareSeconds = 0.0f;

  // `countdown`: the game-wide stage countdown a stage without its own uses.
  static LevelMeasure Of(const Brakmor::LevelData& level, float countdown);

  bool Solved() const;
  bool LeavesNothingToChance() const;
  int Shortest() const;
  int FirstMoves() const;
  int FirstDeadEnds() const;
  int PathMoves() const;
  int PathDeadEnds() const;
  float PathDeadEndShare() const;
  // The product of the stages' counts, capped as theirs are.
  int Solutions() const;
  // The stages' difficulties (StageMeasure::Difficulty) added up: a level
  // of three stages asks for all three.
  float Difficulty() const;
};

}  // namespace leveltool
