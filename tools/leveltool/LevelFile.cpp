/*
 * Turns a level file on disk into a parsed record plus its problem lines, and resolves the level
 * database's list to paths that Read can open.
 */
#include "tools/leveltool/LevelFile.h"

#include <fstream>
#include <sstream>

#include "engine/json/ContentFile.h"
#include "game/level/LevelChecks.h"
#include "game/level/LevelDatabase.h"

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

}  // namespace

LevelFile LevelFile::Read(const std::string& path) {
  LevelFile file;
  file.path = path;
  std::string text;
  // An unreadable file comes back with a default-built level and one problem, so callers must look
  // at problems before using level.
  if (!ReadText(path, text)) {
    file.problems.push_back(path + ": cannot be opened");
    return file;
  }
  // The very checks the game runs at start-up.
  file.problems = engine::ContentFile::Report(path, Brakmor::LevelChecks::Check(text, file.level));
  return file;
}

std::vector<std::string> LevelFile::Listed(const std::string& contentFolder, std::vector<std::string>& problems) {
  // contentFolder reaches the two calls below only through this shared root, so it has to be set
  // before them.
  engine::ContentFile::SetRoot(contentFolder);
  std::vector<std::string> paths;
  for (const auto& listed : Brakmor::LevelDatabase::ListedFiles(Brakmor::LevelDatabase::FILE_NAME, problems)) {
    paths.push_back(engine::ContentFile::PathOf(listed.file));
  }
  return paths;
}

}  // namespace leveltool
