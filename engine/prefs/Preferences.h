#pragma once
// A small persistent key-value store (floats, ints, strings) in the data
// directory, in "preferences.json". Every change is written in the
// background, so a change survives a restart without the main thread waiting
// for the disk.
#include <string>

namespace engine {

class Preferences {
 public:
  // Reads the file in `directory`; a missing or unreadable file starts empty
  // (the latter logged).
  static void Load(const std::string& directory);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static int GetInt(const std::string& key, int fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetFloat(const std::string& key, float value);
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);

  static constexpr const char* FILE_NAME = "preferences.json";

 private:
  static void Write();
};

}  // namespace engine
