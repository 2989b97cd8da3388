#pragma once
// The game's sound clips by name. The audio service that synthesises and
// mixes them replaces the names with real clips when it lands.
#include <string>

namespace Brakmor {

struct AudioClips {
  std::string screwPick = "screwPick";
  std::string screwPlace = "screwPlace";
  std::string plankComplete = "plankComplete";
  std::string levelComplete = "levelComplete";
  std::string levelFailed = "levelFailed";
  std::string buttonSound = "buttonSound";
};

}  // namespace Brakmor
