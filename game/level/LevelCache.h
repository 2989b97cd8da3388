#pragma once
// The levels as the game last read and checked them, baked into the data
// folder (FILE_NAME), so that a start-up with the same level files and the
// same build reads them back instead of parsing their JSON and checking
// every stage again. The key covers the build (BuildIdentity) and every
// listed file's name and bytes: a changed level, list or game makes the
// baked file stale, and a stale, truncated or damaged one is rebuilt, never
// trusted. It is written through FileWriter, off the main thread and
// atomically, so it is never left half-written; one that cannot be written
// only costs the next start-up the reading and checking.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/level/LevelData.h"

namespace Brakmor {

class LevelCache {
 public:
  static constexpr const char* FILE_NAME = "levels.baked";

  // A level file as the database lists it, and its text.
  struct Source {
    std::string file;
    std::string text;
  };

  // Kept in `folder`; off (nothing found, nothing written) for an empty
  // folder or a build without an identity.
  explicit LevelCache(const std::string& folder);

  bool On() const { return !path.empty(); }
  const std::string& Path() const { return path; }
  // The key of these files, in this order, for this build.
  static std::uint64_t KeyOf(const std::vector<Source>& sources);
  // The levels baked under `key`; nothing when the file is missing, stale
  // or damaged.
  std::optional<std::vector<LevelData>> Read(std::uint64_t key) const;
  // Bakes `levels` (read and checked from the sources of `key`).
  void Write(std::uint64_t key, const std::vector<LevelData>& levels) const;

 private:
  std::string path;
};

}  // namespace Brakmor
