#pragma once
// Scripted taps for headless runs: one tap a line, "FRAME X Y" in screen
// pixels (origin top-left) or "FRAME world X Y" in world units; "#" starts a
// comment; blank lines are skipped. A malformed line refuses the whole script
// with its line number, so a typo never silently drops a tap.
#include <string>
#include <vector>

namespace engine {

struct ScriptedTap {
  enum class Space { Screen, World };
  int frame = 0;
  Space space = Space::Screen;
  float x = 0.0f;
  float y = 0.0f;
};

struct TapScript {
  std::vector<ScriptedTap> taps;  // in file order
  std::string error;              // "LINE: PROBLEM" when refused

  static TapScript Parse(const std::string& text);
  static TapScript Load(const std::string& path);
};

}  // namespace engine
