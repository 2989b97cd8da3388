#pragma once
// How one level of an autoplay run ended, and the line that reports it:
// "level N: completed (M moves, T s)" or "level N: FAILED: reason".
#include <string>

namespace Brakmor {

struct LevelOutcome {
  int levelNumber = 0;  // displayed number, from 1
  bool completed = false;
  int moves = 0;         // screw moves made
  float seconds = 0.0f;  // game time from the level's start to its end
  std::string reason;    // why it failed; empty when completed

  std::string Line() const;
};

}  // namespace Brakmor
