#pragma once
// One thing wrong with a text that was read: where (the field's path, as
// "stages[1].planks[0].type") and what.
#include <string>

namespace engine {

struct JsonProblem {
  std::string path;
  std::string problem;
};

}  // namespace engine
