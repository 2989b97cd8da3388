#pragma once
// Stage records from JSON text, read the way level files are.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/json/JsonReader.h"
#include "game/level/StageData.h"

namespace board_tests {

inline Brakmor::StageData Stage(std::string_view text) {
  Brakmor::StageData out;
  engine::JsonReader reader(true);
  reader.ReadText(text, out);
  for (const engine::JsonProblem& p : reader.Problems()) ADD_FAILURE() << p.path << ": " << p.problem;
  return out;
}

}  // namespace board_tests
