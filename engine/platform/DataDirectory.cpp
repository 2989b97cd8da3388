/*
 * Settles the folder on first use, or earlier through an explicit Set, and builds file paths from
 * that one stored string.
 */
#include "engine/platform/DataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {
// Built on the first call, so it is ready even during static initialization.
std::string& Stored() {
  static std::string path;
  return path;
}
}  // namespace

std::string DataDirectory::Default() {
#ifdef __EMSCRIPTEN__
  // The page mounts its persistent storage here before the game starts (web/storage.js).
  return "/data";
#else
  // An empty variable counts as unset; otherwise the path would become /screwboard at the root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::string(xdg) + "/screwboard";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::string(home) + "/.local/share/screwboard";
  }
  return "screwboard-data";
#endif
}

const std::string& DataDirectory::Get() {
  if (Stored().empty()) Set(Default());
  return Stored();
}

std::string DataDirectory::Set(std::string path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  std::string error;
  if (!std::filesystem::is_directory(path)) {
    error = path + (std::filesystem::exists(path) ? " is not a folder" : " cannot be made: " + ec.message());
  }
  // Kept even after a failure, so later Get calls return this path without trying again.
  Stored() = std::move(path);
  return error;
}

std::string DataDirectory::File(const std::string& name) { return Get() + "/" + name; }

}  // namespace engine
