#pragma once
// The boosters, read from content/powerups.json in the order of the booster
// bar, with the sound of a successful use:
//   {"activateSound": "boosterExtraHole",
//    "powerUps": [{"type": "AddExtraHole", "defaultAmount": 1, "price": 150, "purchaseAmount": 1,
//                  "requiredLevel": 3, "particle": "Extra Hole", ...},
//                 {"type": "Timer", "timeFreezeDuration": 10, ...}]}
// Each entry's type decides its settings class (and so its extra fields).
#include <memory>
#include <string>
#include <vector>

#include "game/powerups/PUSettings.h"

namespace Brakmor {

class PUDatabase {
 public:
  static constexpr const char* FILE_NAME = "powerups.json";

  // Reads the database from the content folder; answers the problems as
  // "FILE: FIELD: PROBLEM" lines (a type listed twice, a number outside
  // its range).
  static std::vector<std::string> Load(PUDatabase& out, const std::string& relative = FILE_NAME);

  const std::vector<std::unique_ptr<PUSettings>>& PowerUps() const { return powerUps; }
  const std::string& ActivateSound() const { return activateSound; }

  // For tests and tools: a database of these entries.
  void Add(std::unique_ptr<PUSettings> settings) { powerUps.push_back(std::move(settings)); }

 private:
  std::vector<std::unique_ptr<PUSettings>> powerUps;
  std::string activateSound;
};

}  // namespace Brakmor
