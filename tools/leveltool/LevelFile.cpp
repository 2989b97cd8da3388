#include "tools/leveltool/LevelFile.h"

#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/json/JsonReader.h"
#include "game/level/LevelValidator.h"
#include "game/solver/StageChecks.h"

namespace leveltool {
namespace {

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

std::string Line(const std::string& file, const engine::JsonProblem& p) {
  return p.path.empty() ? file + ": " + p.problem : file + ": " + p.path + ": " + p.problem;
}

struct DatabaseFile {
  std::vector<std::string> levels;
  static constexpr auto Fields() { return std::tuple{engine::Field("levels", &DatabaseFile::levels)}; }
};

}  // namespace

LevelFile LevelFile::Read(const std::string& path) {
  LevelFile file;
  file.path = path;
  std::string text;
  if (!ReadText(path, text)) {
    file.problems.push_back(path + ": cannot be opened");
    return file;
  }
  engine::JsonReader reader(true);
  reader.ReadText(text, file.level);
  // As the game does: board checks only on a level that reads cleanly.
  std::vector<engine::JsonProblem> problems = reader.Problems();
  if (reader.Ok()) {
    problems = Brakmor::LevelValidator::Validate(file.level);
    for (engine::JsonProblem& p : Brakmor::StageChecks::Check(file.level)) problems.push_back(std::move(p));
  }
  for (const engine::JsonProblem& p : problems) file.problems.push_back(Line(path, p));
  return file;
}

std::vector<std::string> LevelFile::Listed(const std::string& databasePath, std::vector<std::string>& problems) {
  std::string text;
  if (!ReadText(databasePath, text)) {
    problems.push_back(databasePath + ": cannot be opened");
    return {};
  }
  DatabaseFile database;
  engine::JsonReader reader(true);
  reader.ReadText(text, database);
  for (const engine::JsonProblem& p : reader.Problems()) problems.push_back(Line(databasePath, p));
  if (reader.Ok() && database.levels.empty()) problems.push_back(databasePath + ": levels: lists no level");
  const size_t slash = databasePath.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : databasePath.substr(0, slash + 1);
  std::vector<std::string> files;
  std::set<std::string> seen;
  for (size_t i = 0; i < database.levels.size(); ++i) {
    if (!seen.insert(database.levels[i]).second) {
      problems.push_back(databasePath + ": levels[" + std::to_string(i) + "]: \"" + database.levels[i] +
                         "\" is listed twice");
      continue;
    }
    files.push_back(folder + database.levels[i]);
  }
  return files;
}

}  // namespace leveltool
