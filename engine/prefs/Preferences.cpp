/*
 * Keeps the preferences in one in-memory JSON object that the getters read; setters and deletes
 * change it and then write the whole object out. Load decides the file, so changes made before it
 * stay in memory and are dropped when it runs. Values carry a type tag, and asking for another
 * type gives the fallback.
 */
#include "engine/prefs/Preferences.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/io/FileWriter.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct Store {
  std::string path;
  nlohmann::json values = nlohmann::json::object();  // key -> {"f"|"i"|"s": value}
};

Store& store() {
  static Store s;
  return s;
}

// Null when the key is absent or holds another type: after SetInt("a", 3) the entry is {"i": 3},
// so Find("a", "f") is null. The pointer leads into the store itself, so use it before the store
// changes.
const nlohmann::json* Find(const std::string& key, const char* type) {
  const nlohmann::json& values = store().values;
  auto it = values.find(key);
  if (it == values.end() || !it->is_object()) return nullptr;
  auto value = it->find(type);
  return value == it->end() ? nullptr : &*value;
}

}  // namespace

void Preferences::Load(const std::string& directory) {
  Store& s = store();
  s.path = directory + "/" + FILE_NAME;
  // Emptied before the file is opened, so the early returns below leave nothing from a previous
  // Load. The path stays set, so the next change writes a new file.
  s.values = nlohmann::json::object();
  std::ifstream in(s.path, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // The shared reader's bounds: a damaged file costs no more than its size.
  nlohmann::json parsed;
  JsonReader reader(false);
  if (!reader.Parse(text.str(), parsed) || !parsed.is_object()) {
    Log::Error(Format("[Preferences]: {0} is unreadable; starting with no preferences", s.path));
    return;
  }
  s.values = std::move(parsed);
}

// True for a key of whatever type, even where a getter of another type would answer its fallback.
bool Preferences::HasKey(const std::string& key) { return store().values.contains(key); }

void Preferences::DeleteKey(const std::string& key) {
  store().values.erase(key);
  Write();
}

void Preferences::DeleteAll() {
  store().values = nlohmann::json::object();
  Write();
}

// NaN and infinity fail the range comparison too and give the fallback.
float Preferences::GetFloat(const std::string& key, float fallback) {
  const nlohmann::json* v = Find(key, "f");
  // A number beyond the float range would be undefined to convert.
  return v && v->is_number() && std::fabs(v->get<double>()) <= std::numeric_limits<float>::max() ? v->get<float>()
                                                                                                  : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) {
  const nlohmann::json* v = Find(key, "i");
  if (!v || !v->is_number_integer()) return fallback;
  // The JSON library parses non-negative integers as unsigned, so each signedness gets its own
  // range check; 3000000000 gives the fallback instead of wrapping.
  if (v->is_number_unsigned()) {
    const auto value = v->get<std::uint64_t>();
    return value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(value) : fallback;
  }
  const auto value = v->get<std::int64_t>();
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? static_cast<int>(value)
                                                                                               : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  const nlohmann::json* v = Find(key, "s");
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

void Preferences::SetFloat(const std::string& key, float value) {
  // Replaces the whole entry, so a key has one type at a time.
  store().values[key] = {{"f", value}};
  Write();
}

void Preferences::SetInt(const std::string& key, int value) {
  store().values[key] = {{"i", value}};
  Write();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  store().values[key] = {{"s", value}};
  Write();
}

void Preferences::Write() {
  const Store& s = store();
  if (s.path.empty()) return;  // not loaded: kept in memory only
  FileWriter::WriteAsync(s.path, s.values.dump(2));
}

}  // namespace engine
