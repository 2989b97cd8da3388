#pragma once
// Where a screenshot test writes a picture: into the folder the environment
// variable names, or else the system's temporary folder.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

inline std::string ShotPath(const char* folderVariable, const std::string& file) {
  const char* folder = std::getenv(folderVariable);
  const std::filesystem::path dir = folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path();
  return (dir / file).string();
}

}  // namespace testing_support
