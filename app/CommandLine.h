#pragma once
// The program's options. Parse() never exits: it answers the options or an
// error message, and main() prints the usage and exits with status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brakmor {

struct Options {
  bool headless = false;
  std::string dataDir;     // empty: the per-user data directory
  std::string contentDir;  // empty: beside the binary, else the source tree
  std::optional<int> frames;
  float frameDt = 1.0f / 60.0f;
  std::string screenshot;
  std::uint32_t seed = 0;
  bool seedGiven = false;
  bool help = false;
  int level = 1;     // displayed level number (development)
  std::string skin;  // board skin id; empty: the first skin (development)
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace Brakmor
