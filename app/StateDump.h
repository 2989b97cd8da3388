#pragma once
// The game's state as one JSON record, for headless runs and their checks:
// the displayed level and stage, the page on display, the selected screw,
// every screw, plank and board hole of the stage, the timer, the level
// save record, the coin balance ("coins") and the lives ("lives": count,
// infinite, secondsLeft to the next life or to the end of the infinite
// period, and the time text a lives counter shows), the skins ("skins": per
// database the selected and the unlocked ids; the store's open tab, scroll
// steps and tiles). Positions are board
// units (x, y), rotations degrees.
// Screws name the holes they occupy as {"board": i} (index into
// "boardHoles") or {"plank": p, "hole": h} (index into "planks" and that
// plank's holes).
#include <string>

#include <nlohmann/json.hpp>

namespace Brakmor {

class StateDump {
 public:
  static nlohmann::json Capture();
  // Writes Capture() to `path`; false (and logged) when the file cannot be written.
  static bool Write(const std::string& path);
};

}  // namespace Brakmor
