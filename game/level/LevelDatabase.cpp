/*
 * Loads the listed level files into checked levels and answers which level to play. Load gets the
 * files from ListedFiles, reads all their texts, then takes the levels from the cache if it has
 * them under the same key, or parses and checks each one. Problems are collected as lines of text
 * instead of stopping at the first, and `out` is assigned only when there are none, so a failed
 * load leaves it as it was.
 */
#include "game/level/LevelDatabase.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/json/ContentFile.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/level/LevelChecks.h"

namespace Brakmor {
namespace {

// database.json: the level files in play order, relative to its own folder.
struct LevelListFile {
  std::vector<std::string> levels;
  static constexpr auto Fields() { return std::tuple{engine::Field("levels", &LevelListFile::levels)}; }
};

}  // namespace

// Adds problems to `errors` and leaves out the entries that have one, so the result can be shorter
// than the list. Each file therefore carries its own entry label, such as levels[3], for later
// messages.
std::vector<LevelDatabase::ListedFile> LevelDatabase::ListedFiles(const std::string& databaseFile, std::vector<std::string>& errors) {
  using engine::ContentFile;
  LevelListFile list;
  const std::vector<std::string> unreadable = ContentFile::Load(databaseFile, list);
  errors.insert(errors.end(), unreadable.begin(), unreadable.end());
  if (!unreadable.empty()) return {};
  if (list.levels.empty()) {
    errors.push_back(ContentFile::Describe(databaseFile,
                                           engine::JsonProblem{"levels", "lists no level; the game needs at least one"}));
    return {};
  }
  std::vector<ListedFile> files;
  std::set<std::string> seen;
  for (size_t i = 0; i < list.levels.size(); ++i) {
    const std::string entry = "levels[" + std::to_string(i) + "]";
    const std::string& name = list.levels[i];
    std::string inContent;
    // ListedFile answers with the problem, or an empty string when the entry is good and
    // `inContent` is set.
    if (const std::string outside = ContentFile::ListedFile(databaseFile, name, inContent); !outside.empty()) {
      errors.push_back(ContentFile::Describe(databaseFile, engine::JsonProblem{entry, outside}));
      continue;
    }
    // Repeats are found by `inContent`, not by the entry as written. A name at positions 0 and 2
    // is kept once, and levels[2] is reported as already levels[0].
    if (!seen.insert(inContent).second) {
      const auto first = std::find(list.levels.begin(), list.levels.end(), name);
      const std::string earlier = first == list.levels.end()
                                      ? "listed already"
                                      : "already levels[" + std::to_string(first - list.levels.begin()) + "]";
      errors.push_back(ContentFile::Describe(databaseFile, engine::JsonProblem{entry, "\"" + name + "\" is " + earlier}));
      continue;
    }
    files.push_back({entry, inContent});
  }
  return files;
}

std::vector<std::string> LevelDatabase::Load(LevelDatabase& out, const std::string& databaseFile,
                                             const LevelCache* cache) {
  using engine::ContentFile;
  std::vector<std::string> errors;
  const std::vector<ListedFile> files = ListedFiles(databaseFile, errors);
  std::vector<LevelCache::Source> sources(files.size());
  // One slot per file, so that the second loop can report these in list order among the problems
  // of the files that were read.
  std::vector<std::string> unopened(files.size());  // the problem of a file that cannot be read
  bool allRead = true;
  for (size_t i = 0; i < files.size(); ++i) {
    sources[i].file = files[i].file;
    std::vector<std::string> unreadable;
    if (!ContentFile::ReadText(files[i].file, sources[i].text, unreadable)) {
      allRead = false;
      unopened[i] = ContentFile::Describe(
          databaseFile, {files[i].entry, "level file " + ContentFile::PathOf(files[i].file) + " cannot be opened"});
    }
  }
  // Only a complete list can match a bake; otherwise every problem is told, file by file.
  const bool cached = errors.empty() && allRead && cache != nullptr && cache->On();
  const std::uint64_t key = cached ? LevelCache::KeyOf(sources) : 0;
  if (cached) {
    // A bake with another number of levels than the list is passed over, and the files are parsed
    // as if nothing had been found.
    if (std::optional<std::vector<LevelData>> baked = cache->Read(key); baked && baked->size() == files.size()) {
      out = LevelDatabase(std::move(*baked));
      return errors;
    }
  }
  std::vector<LevelData> levels(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    if (!unopened[i].empty()) {
      errors.push_back(unopened[i]);
      continue;
    }
    const std::vector<std::string> lines =
        ContentFile::Describe(files[i].file, LevelChecks::Check(sources[i].text, levels[i]));
    errors.insert(errors.end(), lines.begin(), lines.end());
  }
  if (!errors.empty()) return errors;
  // Comes after the error check, so only levels without problems are baked, and before the move
  // below, which takes the contents of `levels`.
  if (cached) cache->Write(key, levels);
  out = LevelDatabase(std::move(levels));
  return errors;
}

// Null for an index outside the database.
const LevelData* LevelDatabase::GetLevel(int i) const { return IsIndex(i) ? &levels[static_cast<size_t>(i)] : nullptr; }

LevelData* LevelDatabase::GetLevel(int i) { return IsIndex(i) ? &levels[static_cast<size_t>(i)] : nullptr; }

// An index inside the database is played as it is; only past the end does it replay or draw. With
// 10 levels, 4 gives 4, while 12 leads to a replay of the last level or a random one.
int LevelDatabase::GetRandomLevelIndex(int displayLevelNumber, int lastPlayedLevelNumber, bool replayingLevel) const {
  if (IsIndex(displayLevelNumber)) return displayLevelNumber;
  if (levels.empty()) {
    engine::Log::Error("[Level Database]: There are no levels to choose from!");
    return -1;
  }
  // A last played index outside the database (a save from a longer one) can
  // neither be replayed nor end a draw.
  const bool lastIsLevel = IsIndex(lastPlayedLevelNumber);
  if (replayingLevel && lastIsLevel) return lastPlayedLevelNumber;

  const bool anyMarked =
      std::any_of(levels.begin(), levels.end(), [](const LevelData& level) { return level.UseInRandomizer(); });
  if (!anyMarked && !lastIsLevel) {
    // No draw could ever end: take any level rather than hang.
    engine::Log::Warning("[Level Database]: No level is marked for random play, any level may be drawn.");
    return engine::Random::Range(0, AmountOfLevels());
  }
  // Ends because a level is marked or the last played one is in range, and the last played is
  // accepted even when unmarked. With 5 levels, 1 and 3 marked and 2 played last, draws of 0 and 4
  // are thrown again. With none marked, only the last played level can come out.
  while (true) {
    // `r` indexes `levels` unchecked, so this relies on Range leaving out its upper bound.
    const int r = engine::Random::Range(0, AmountOfLevels());
    if (r == lastPlayedLevelNumber || levels[static_cast<size_t>(r)].UseInRandomizer()) return r;
  }
}

}  // namespace Brakmor
