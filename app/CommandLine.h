#pragma once
// The program's options. Parse() never exits: it answers the options or an
// error message, and main() prints the usage and exits with status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/powerups/PUType.h"

namespace Brakmor {

// Displayed level numbers from 1, first <= last; last 0: up to the last level.
struct AutoplayRange {
  int first = 1;
  int last = 0;
};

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
  std::optional<int> level;  // displayed level number to start at once, from 1
  std::string skin;          // board skin id; empty: the first skin (development)
  std::string taps;          // scripted taps file
  std::string dumpState;     // where the game's state goes after the last frame
  std::optional<AutoplayRange> autoplay;  // levels the built-in solver plays
  bool hints = false;                     // the autoplay takes every move from a hint
  double clockOffset = 0.0;  // seconds added to the game's local date and time (development)
  std::optional<PUType> booster;  // selected (or used, when instant) once a level is loaded (development)
  std::pair<int, int> screen{540, 960};  // pixels: the headless screen, the window's size
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace Brakmor
