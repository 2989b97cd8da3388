#pragma once
// The game flow's front door, for now only the game-wide tuning record the
// board reads (screw colours, movement duration, hole visible amount). The
// game flow itself (levels, pages, completion) replaces this when it lands;
// until then the development scene and the tests set the record.
#include "game/GameData.h"

namespace Brakmor {

class GameController {
 public:
  static const GameData& Data();
  static void SetData(const GameData& data);
};

}  // namespace Brakmor
