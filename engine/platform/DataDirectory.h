#pragma once
// Where the game keeps the player's files (save file, preferences).
#include <string>

namespace engine {

class DataDirectory {
 public:
  // The per-user directory ($XDG_DATA_HOME/screwboard, else ~/.local/share/screwboard);
  // in the browser, the folder the page keeps in its persistent storage.
  static std::string Default();
  static const std::string& Get();
  // Sets and creates the directory; answers "" or why the game cannot keep
  // its files there (a file of that name, a folder that cannot be made).
  static std::string Set(std::string path);
  // Path of a file inside it.
  static std::string File(const std::string& name);
};

}  // namespace engine
