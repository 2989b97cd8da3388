#include "game/level/LevelChecks.h"

#include "engine/json/JsonReader.h"
#include "game/level/LevelValidator.h"
#include "game/solver/StageChecks.h"

namespace Brakmor {

std::vector<engine::JsonProblem> LevelChecks::Check(std::string_view text, LevelData& out) {
  engine::JsonReader reader(true);
  reader.ReadText(text, out);
  // The board checks run on a level that reads cleanly: on a half-read
  // record they would only echo the defaults left by the reader's problems.
  if (!reader.Ok()) return reader.Problems();
  std::vector<engine::JsonProblem> problems = LevelValidator::Validate(out);
  for (engine::JsonProblem& problem : StageChecks::Check(out)) problems.push_back(std::move(problem));
  return problems;
}

}  // namespace Brakmor
