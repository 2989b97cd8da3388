#include "game/level/LevelDatabase.h"

#include <algorithm>
#include <tuple>

#include "engine/json/ContentFile.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/level/LevelValidator.h"

namespace Brakmor {
namespace {

// database.json: the level files in play order, relative to its own folder.
struct DatabaseFile {
  std::vector<std::string> levels;
  static constexpr auto Fields() { return std::tuple{engine::Field("levels", &DatabaseFile::levels)}; }
};

std::string FolderOf(const std::string& file) {
  const size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace

std::vector<std::string> LevelDatabase::Load(LevelDatabase& out, const std::string& databaseFile) {
  using engine::ContentFile;
  DatabaseFile list;
  std::vector<std::string> errors = ContentFile::Load(databaseFile, list);
  if (!errors.empty()) return errors;
  if (list.levels.empty()) {
    return {ContentFile::Describe(databaseFile,
                                  engine::JsonProblem{"levels", "lists no level; the game needs at least one"})};
  }

  const std::string folder = FolderOf(databaseFile);
  std::vector<LevelData> levels(list.levels.size());
  for (size_t i = 0; i < list.levels.size(); ++i) {
    const std::string entry = "levels[" + std::to_string(i) + "]";
    const auto first = std::find(list.levels.begin(), list.levels.end(), list.levels[i]);
    if (first != list.levels.begin() + static_cast<std::ptrdiff_t>(i)) {
      const std::string earlier = "levels[" + std::to_string(first - list.levels.begin()) + "]";
      errors.push_back(ContentFile::Describe(
          databaseFile, engine::JsonProblem{entry, "\"" + list.levels[i] + "\" is already " + earlier}));
      continue;
    }

    const std::string levelFile = folder + list.levels[i];
    std::string text;
    std::vector<std::string> unreadable;
    if (!ContentFile::ReadText(levelFile, text, unreadable)) {
      errors.push_back(ContentFile::Describe(
          databaseFile, {entry, "level file " + ContentFile::PathOf(levelFile) + " cannot be opened"}));
      continue;
    }
    engine::JsonReader reader(true);
    reader.ReadText(text, levels[i]);
    // The board checks run on a level that reads cleanly: on a half-read
    // record they would only echo the defaults left by the problems above.
    const std::vector<engine::JsonProblem> problems =
        reader.Ok() ? LevelValidator::Validate(levels[i]) : reader.Problems();
    for (const engine::JsonProblem& problem : problems) errors.push_back(ContentFile::Describe(levelFile, problem));
  }

  if (errors.empty()) out = LevelDatabase(std::move(levels));
  return errors;
}

const LevelData* LevelDatabase::GetLevel(int i) const { return IsIndex(i) ? &levels[static_cast<size_t>(i)] : nullptr; }

LevelData* LevelDatabase::GetLevel(int i) { return IsIndex(i) ? &levels[static_cast<size_t>(i)] : nullptr; }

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
  while (true) {
    const int r = engine::Random::Range(0, AmountOfLevels());
    if (r == lastPlayedLevelNumber || levels[static_cast<size_t>(r)].UseInRandomizer()) return r;
  }
}

}  // namespace Brakmor
