#pragma once
// The tutorial registry as the game flow asks it. A thin stand-in until the
// tutorials land: the game registers none, so the first frame always finds
// no first-level tutorial and shows the main menu; tests register their own.
#include <vector>

#include "game/tutorial/ITutorial.h"

namespace Brakmor {

class TutorialController {
 public:
  // Forgets every registered tutorial.
  static void Init();
  // `tutorial` must stay alive until the next Init.
  static void RegisterTutorial(ITutorial& tutorial);
  // The registered tutorial with that id, or nullptr.
  static ITutorial* GetTutorial(TutorialID id);
};

}  // namespace Brakmor
