#pragma once
// One level file read for the level tool: the record and every problem the
// game's own start-up checks (LevelChecks) find, as "FILE: FIELD: PROBLEM"
// lines.
#include <string>
#include <vector>

#include "game/level/LevelData.h"

namespace leveltool {

struct LevelFile {
  std::string path;
  Brakmor::LevelData level;
  std::vector<std::string> problems;

  static LevelFile Read(const std::string& path);
  // The files the content folder's level database lists, read as the game
  // reads the list; problems go to `problems`.
  static std::vector<std::string> Listed(const std::string& contentFolder, std::vector<std::string>& problems);
};

}  // namespace leveltool
