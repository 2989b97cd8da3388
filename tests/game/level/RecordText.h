#pragma once
// Builds content records from JSON text, the way the level files are read.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/json/JsonReader.h"

namespace level_test {

template <class T>
T ReadRecord(std::string_view text) {
  T out;
  engine::JsonReader reader(true);
  reader.ReadText(text, out);
  for (const engine::JsonProblem& p : reader.Problems()) ADD_FAILURE() << p.path << ": " << p.problem;
  return out;
}

}  // namespace level_test
