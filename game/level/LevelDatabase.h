#pragma once
// The authored levels in play order; database index = position in Levels().
// Read from content/levels/database.json, which names one file per level.
#include <string>
#include <vector>

#include "game/level/LevelCache.h"
#include "game/level/LevelData.h"

namespace Brakmor {

class LevelDatabase {
 public:
  static constexpr const char* FILE_NAME = "levels/database.json";

  LevelDatabase() = default;
  explicit LevelDatabase(std::vector<LevelData> levels) : levels(std::move(levels)) {}

  // Reads the database file (below the content folder) and every level it
  // lists, then checks each level (LevelChecks). Answers every problem as
  // "FILE: FIELD: PROBLEM"; `out` is replaced only when there is none, so the
  // game never runs on a level that is half read. With a cache that holds
  // these very files baked by this build, the levels come from it instead
  // of being parsed and checked again; levels read cleanly are baked into it.
  static std::vector<std::string> Load(LevelDatabase& out, const std::string& databaseFile = FILE_NAME,
                                       const LevelCache* cache = nullptr);

  // The level files the database lists, in play order, as paths below the
  // content folder. An entry listed twice, or leading out of the content
  // folder ("../../etc/passwd"), is refused into `errors`.
  struct ListedFile {
    std::string entry;  // "levels[3]"
    std::string file;   // "levels/level_4.json"
  };
  static std::vector<ListedFile> ListedFiles(const std::string& databaseFile, std::vector<std::string>& errors);

  const std::vector<LevelData>& Levels() const { return levels; }
  int AmountOfLevels() const { return static_cast<int>(levels.size()); }
  // Nothing (nullptr) when `i` is outside 0 .. AmountOfLevels() - 1.
  const LevelData* GetLevel(int i) const;
  LevelData* GetLevel(int i);

  // The database index to play for a displayed index: an authored level is
  // always its own index; past them, the level played last when replaying,
  // else a uniform draw that ends on a level marked for the randomizer or on
  // the level played last. Never answers an index outside the database
  // unless the database is empty (-1).
  int GetRandomLevelIndex(int displayLevelNumber, int lastPlayedLevelNumber, bool replayingLevel) const;

 private:
  bool IsIndex(int i) const { return i >= 0 && i < AmountOfLevels(); }

  std::vector<LevelData> levels;
};

}  // namespace Brakmor
