#pragma once
// Scripted taps for headless runs: one tap a line, "FRAME X Y" in screen
// pixels (origin top-left), "FRAME world X Y" in world units, or
// "FRAME button NAME" in the middle of the active button of that object name
// (the rest of the line, spaces included), or a drag "FRAME drag X0 Y0 X1 Y1
// FRAMES" in screen pixels: pressed at (X0, Y0) on FRAME, moved evenly over
// the next FRAMES frames to (X1, Y1) and released there on the last of
// them; "#" starts a comment; blank lines
// are skipped. A malformed line refuses the whole script
// with its line number, so a typo never silently drops a tap.
#include <string>
#include <vector>

namespace engine {

struct ScriptedTap {
  enum class Space { Screen, World, Button, Drag };
  int frame = 0;
  Space space = Space::Screen;
  float x = 0.0f;
  float y = 0.0f;
  std::string button;  // Space::Button: the button's object name
  // Space::Drag: where the drag ends and over how many frames after FRAME.
  float toX = 0.0f;
  float toY = 0.0f;
  int frames = 0;
  int line = 0;        // in the script, for errors found when the tap is due
};

struct TapScript {
  std::vector<ScriptedTap> taps;  // in file order
  std::string error;              // "LINE: PROBLEM" when refused

  static TapScript Parse(const std::string& text);
  static TapScript Load(const std::string& path);
};

}  // namespace engine
