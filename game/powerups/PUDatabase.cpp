/*
 * Reads the booster list from a JSON content file, choosing a settings class for each entry by its
 * type. Load parses the text, checks the top-level fields and passes each array element to
 * ReadEntry, which picks the class and leaves the fields to ReadAs. One reader collects the
 * problems of all these steps, so a single load can report several mistakes. The result is handed
 * over only when the reader has none.
 */
#include "game/powerups/PUDatabase.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/json/ContentFile.h"
#include "engine/json/JsonReader.h"
#include "game/powerups/PUBoosterSettings.h"

namespace Brakmor {
namespace {

// Returns the settings even when a field was bad; the problem stays in the reader, and Load
// rejects the whole database for it at the end.
template <class Settings>
std::unique_ptr<PUSettings> ReadAs(engine::JsonReader& reader, const nlohmann::json& entry, const std::string& path) {
  auto settings = std::make_unique<Settings>();
  reader.Read(entry, *settings, path);
  return settings;
}

std::unique_ptr<PUSettings> ReadEntry(engine::JsonReader& reader, const nlohmann::json& entry,
                                      const std::string& path) {
  if (!entry.is_object()) {
    reader.Fail(path, std::string("expected an object, found ") + entry.type_name());
    return nullptr;
  }
  const auto typeField = entry.find("type");
  if (typeField == entry.end()) {
    reader.Fail(path + ".type", "is missing: every booster names its type");
    return nullptr;
  }
  // A type that cannot be read shows only as a new problem in the reader. Without this comparison
  // the entry would go on as DestroyPlank, the value the variable starts with.
  const std::size_t before = reader.Problems().size();
  PUType type = PUType::DestroyPlank;
  reader.Read(*typeField, type, path + ".type");
  if (reader.Problems().size() != before) return nullptr;
  switch (type) {
    case PUType::DestroyPlank: return ReadAs<PUDestroyPlankSettings>(reader, entry, path);
    case PUType::AddExtraHole: return ReadAs<PUExtraHoleSettings>(reader, entry, path);
    case PUType::RemoveScrew: return ReadAs<PURemoveScrewSettings>(reader, entry, path);
    case PUType::Timer: return ReadAs<PUTimerSettings>(reader, entry, path);
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> PUDatabase::Load(PUDatabase& out, const std::string& relative) {
  std::string text;
  std::vector<std::string> errors;
  if (!engine::ContentFile::ReadText(relative, text, errors)) return errors;
  engine::JsonReader reader(true);
  nlohmann::json json;
  if (!reader.Parse(text, json)) return engine::ContentFile::Describe(relative, reader.Problems());

  // Filled aside and moved into `out` at the very end, so a failed load leaves the caller's
  // database as it was.
  PUDatabase read;
  if (!json.is_object()) {
    reader.Fail("", std::string("expected an object, found ") + json.type_name());
    return engine::ContentFile::Describe(relative, reader.Problems());
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (it.key() != "activateSound" && it.key() != "powerUps") reader.Fail(it.key(), "is not a known field");
  }
  if (const auto sound = json.find("activateSound"); sound != json.end()) {
    reader.Read(*sound, read.activateSound, "activateSound");
  }
  const auto list = json.find("powerUps");
  if (list == json.end() || !list->is_array()) {
    reader.Fail("powerUps", "must be an array of boosters");
    return engine::ContentFile::Describe(relative, reader.Problems());
  }

  // One flag per booster type, indexed by the type's numeric value, so the array must grow with
  // the enum.
  std::array<bool, 4> listed{};
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string path = "powerUps[" + std::to_string(i) + "]";
    std::unique_ptr<PUSettings> settings = ReadEntry(reader, (*list)[i], path);
    if (settings == nullptr) continue;
    const auto index = static_cast<std::size_t>(settings->Type());
    if (listed[index]) {
      // The loop goes on after a repeated type so that later entries are checked too; the problem
      // recorded here keeps the list from being used.
      reader.Fail(path + ".type", std::string("lists ") + engine::EnumNames<PUType>::names[index] +
                                      " a second time: each booster appears once");
    }
    listed[index] = true;
    read.powerUps.push_back(std::move(settings));
  }
  if (!reader.Ok()) return engine::ContentFile::Describe(relative, reader.Problems());
  out = std::move(read);
  return {};
}

}  // namespace Brakmor
