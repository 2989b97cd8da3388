#pragma once
// The shipped level list, read once from the source tree's content folder
// (SCREWBOARD_CONTENT_DIR, which every benchmark program is given).
#include <cstdio>
#include <string>

#include "engine/json/ContentFile.h"
#include "game/level/LevelDatabase.h"

namespace bench_support {

inline const Brakmor::LevelDatabase& ShippedLevels() {
  static const Brakmor::LevelDatabase database = [] {
    engine::ContentFile::SetRoot(SCREWBOARD_CONTENT_DIR);
    Brakmor::LevelDatabase loaded;
    for (const std::string& error : Brakmor::LevelDatabase::Load(loaded)) std::fprintf(stderr, "%s\n", error.c_str());
    return loaded;
  }();
  return database;
}

}  // namespace bench_support
