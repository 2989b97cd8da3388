#pragma once
// Every check a level file passes before the game plays it, the same for the
// game's start-up and for the level tool: the reader's (syntax, fields,
// repeated keys), LevelValidator's (what each stage holds), and, on a level
// that reads cleanly and keeps within the limits, the board checks of
// StageChecks (outlines, resting planks, hole spacing).
#include <string_view>
#include <vector>

#include "engine/json/JsonProblem.h"
#include "game/level/LevelData.h"

namespace Brakmor {

class LevelChecks {
 public:
  // Reads `text` into `out` and answers every problem found.
  static std::vector<engine::JsonProblem> Check(std::string_view text, LevelData& out);
};

}  // namespace Brakmor
