/*
 * Measures every stage of a level on its starting board and folds the results into one record. Of
 * fills the record; the other methods only combine the stage list it stored, so they mean nothing
 * before it has run. Moves and difficulties add up over the stages, solution counts multiply, and
 * the yes-or-no answers need every stage to agree.
 */
#include "tools/leveltool/LevelMeasure.h"

#include <algorithm>
#include <set>

#include "game/solver/BoardInput.h"

namespace leveltool {

using Brakmor::BoardInput;
using Brakmor::BoardState;
using Brakmor::SolverResult;
using Brakmor::StageMeasure;

LevelMeasure LevelMeasure::Of(const Brakmor::LevelData& level, float countdown) {
  LevelMeasure m;
  // A set, so a layer used by several stages counts once: stages on layers 0, 1 and 0, 2 give
  // three.
  std::set<int> layers;
  bool first = true;
  for (const Brakmor::StageData& stage : level.Stages()) {
    const BoardState start(BoardInput::FromStage(stage));
    m.planks += static_cast<int>(stage.PlanksData().size());
    for (const Brakmor::PlankLevelData& plank : stage.PlanksData()) layers.insert(plank.PlankLayer());
    for (bool occupied : start.Occupied()) (occupied ? m.screws : m.freeHoles) += 1;
    m.stages.push_back(StageMeasure::Of(start));
    const float time = stage.TimerOverrideEnabled() ? stage.TimerOverride() : countdown;
    // With a 90 second countdown and 20 moves at 2 seconds each, 50 seconds are left.
    const float spare = time - HUMAN_SECONDS_PER_MOVE * static_cast<float>(m.stages.back().shortest);
    // The first stage sets the value outright; a minimum with the initial 0 would hide every
    // positive spare time.
    m.spareSeconds = first ? spare : std::min(m.spareSeconds, spare);
    first = false;
  }
  m.layers = static_cast<int>(layers.size());
  return m;
}

bool LevelMeasure::Solved() const {
  return std::all_of(stages.begin(), stages.end(),
                     [](const StageMeasure& s) { return s.outcome == SolverResult::Outcome::Solved; });
}

bool LevelMeasure::LeavesNothingToChance() const {
  return std::all_of(stages.begin(), stages.end(), [](const StageMeasure& s) { return s.gambles == 0; });
}

namespace {
template <typename Field>
int Sum(const std::vector<StageMeasure>& stages, Field field) {
  int total = 0;
  for (const StageMeasure& s : stages) total += s.*field;
  return total;
}
}  // namespace

int LevelMeasure::Shortest() const { return Sum(stages, &StageMeasure::shortest); }
int LevelMeasure::FirstMoves() const { return Sum(stages, &StageMeasure::firstMoves); }
int LevelMeasure::FirstDeadEnds() const { return Sum(stages, &StageMeasure::firstDeadEnds); }
int LevelMeasure::PathMoves() const { return Sum(stages, &StageMeasure::pathMoves); }
int LevelMeasure::PathDeadEnds() const { return Sum(stages, &StageMeasure::pathDeadEnds); }

float LevelMeasure::PathDeadEndShare() const {
  return PathMoves() == 0 ? 0.0f : static_cast<float>(PathDeadEnds()) / static_cast<float>(PathMoves());
}

int LevelMeasure::Solutions() const {
  long long product = 1;
  // Capping after each factor keeps the product small enough for the cast below.
  for (const StageMeasure& s : stages) product = std::min<long long>(StageMeasure::SOLUTION_CAP, product * s.solutions);
  return static_cast<int>(product);
}

float LevelMeasure::Difficulty() const {
  float total = 0.0f;
  for (const StageMeasure& s : stages) total += s.Difficulty();
  return total;
}

}  // namespace leveltool
