#pragma once
// The game flow's front door: the operations the screens call to start,
// replay and leave levels, and the game-wide tuning record.
//
// For now a thin stand-in: the tuning record is set by the development
// scene and the tests, and each flow operation only writes its name (and
// level index) into a call log, keeping the is-a-level-being-played flag
// the way the real flow will. The real flow (levels, pages, completion)
// fills these bodies in when it lands.
#include <string>
#include <vector>

#include "core/common/SimpleCallback.h"
#include "game/GameData.h"

namespace Brakmor {

class GameController {
 public:
  static const GameData& Data();
  static void SetData(const GameData& data);

  // True while a level is being played and its outcome is still open.
  static bool IsGameActive();

  // `index`: the displayed level, 0-based. The callback may be empty.
  static void LoadLevel(int index, SimpleCallback onLevelLoaded = {});
  static void LoadNextLevel(SimpleCallback onLevelLoaded = {});
  static void ReplayLevel();
  static void ReturnToMenu();
  static void Revive();
  static void OpenMainMenu();

  // The flow operations called so far, oldest first: "LoadLevel 3",
  // "LoadNextLevel", "ReplayLevel", "ReturnToMenu", "Revive", "OpenMainMenu".
  static const std::vector<std::string>& Calls();
  static void ClearCalls();
};

}  // namespace Brakmor
