/*
 * Loads the map's settings and refuses records that break the map's rules. Load reads into a
 * scratch record, stops at the reader's problems, then runs Check over chunks, pictures and button
 * positions; the caller's record changes only when both lists come back empty.
 */
#include "ui/map/MapData.h"

#include <algorithm>

#include "engine/json/ContentFile.h"
#include "ui/map/MapPictures.h"

namespace Brakmor {

std::vector<std::string> MapData::Load(MapData& out, const std::string& relative) {
  MapData read;
  std::vector<std::string> problems = engine::ContentFile::Load(relative, read);
  if (!problems.empty()) return problems;
  problems = read.Check(relative);
  if (!problems.empty()) return problems;
  out = std::move(read);
  return {};
}

std::vector<std::string> MapData::Check(const std::string& file) const {
  std::vector<engine::JsonProblem> found;
  if (chunks.empty()) found.push_back({"chunks", "the map needs at least one chunk"});
  for (size_t c = 0; c < chunks.size(); ++c) {
    const MapChunkData& chunk = chunks[c];
    const std::string at = "chunks[" + std::to_string(c) + "]";
    const std::vector<std::string>& names = MapPictures::Names();
    if (std::find(names.begin(), names.end(), chunk.picture) == names.end()) {
      std::string known;
      for (const std::string& name : names) known += (known.empty() ? "" : ", ") + name;
      found.push_back({at + ".picture", "unknown picture \"" + chunk.picture + "\" (known: " + known + ")"});
    }
    if (chunk.levels.empty()) found.push_back({at + ".levels", "a chunk needs at least one level button"});
    for (size_t i = 0; i < chunk.levels.size(); ++i) {
      const glm::vec2 p = chunk.levels[i];
      // Written as a negated range test so that a NaN coordinate, which fails each comparison, is
      // reported too. Points exactly on the edges are allowed.
      if (!(p.x >= 0.0f && p.x <= chunk.size.x && p.y >= 0.0f && p.y <= chunk.size.y)) {
        found.push_back({at + ".levels[" + std::to_string(i) + "]", "lies outside the chunk's size"});
      } else if (i > 0 && !(p.y > chunk.levels[i - 1].y)) {
        found.push_back({at + ".levels[" + std::to_string(i) + "]", "must lie higher than the level before it"});
      }
    }
  }
  return engine::ContentFile::Describe(file, found);
}

}  // namespace Brakmor
