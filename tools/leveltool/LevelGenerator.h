#pragma once
// Designs levels for the level tool's `generate`: straight planks laid on a
// grid of board holes one unit apart, in layers, each screwed down at two of
// its spots, and a few free holes. A plank has a hole under every screw it
// lies over, so a screw through several planks of different layers pins
// them all, and a free hole under a plank without a hole there is blocked
// until it has gone: which is the puzzle. A board is kept only when it passes the game's own
// start-up checks, the solver clears it with no booster, its shortest
// solution fits the countdown at a human pace, no reachable move leaves an
// outcome to chance (StageSurvey), and its difficulty (StageMeasure) is
// within the tolerance of the stage's share of the target.
//
// Deterministic: the same options give the same text, byte for byte.
#include <cstdint>
#include <optional>
#include <string>

namespace leveltool {

struct GenerateOptions {
  std::uint64_t seed = 1;
  float difficulty = 5.0f;  // the level's, LevelMeasure::Difficulty
  int stages = 1;
  // Accepted distance from the target, for the whole level.
  float tolerance = 1.0f;
  // The stage countdown the shortest solution must fit at a human pace.
  float countdown = 90.0f;
  // Upright bars per stage that turn over their own screw when pulled from
  // below first (see LevelGenerator.cpp), 0 to 4; a board with any has a
  // single free hole.
  int traps = 0;
  // Plank layers a stage, 1 to 5; 0: more for harder stages.
  int layers = 0;
  // Boards tried per stage before giving up.
  int attempts = 3000;
};

class LevelGenerator {
 public:
  // The level file's text, or nothing when no board met the options within
  // the attempts.
  static std::optional<std::string> Generate(const GenerateOptions& options);
};

}  // namespace leveltool
