#pragma once
// One level file read for the level tool: the record and every problem the
// game's checks (reader, LevelValidator) and the board checks (StageChecks)
// find, as "FILE: FIELD: PROBLEM" lines.
#include <string>
#include <vector>

#include "game/level/LevelData.h"

namespace leveltool {

struct LevelFile {
  std::string path;
  Brakmor::LevelData level;
  std::vector<std::string> problems;

  static LevelFile Read(const std::string& path);
  // The files database.json lists, as paths next to it; problems go to `problems`.
  static std::vector<std::string> Listed(const std::string& databasePath, std::vector<std::string>& problems);
};

}  // namespace leveltool
