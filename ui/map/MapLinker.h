#pragma once
// What the map asks of the game's progress: the highest level the player
// has reached (0-based), how many levels are authored, and whether random
// levels carry on past them.
namespace Brakmor {

class MapLinker {
 public:
  static int MaxLevelReached();
  static int AuthoredLevelsCount();
  static bool RandomLevels();
};

}  // namespace Brakmor
