#pragma once
// The tutorial of adding a hole to the board, the first time that booster unlocks.
#include "game/tutorial/PUSelectingTutorial.h"

namespace Brakmor {

class PUExtraHoleTutorial final : public PUSelectingTutorial {
 public:
  static constexpr PUType POWER_UP_TYPE = PUType::AddExtraHole;

  PUExtraHoleTutorial()
      : PUSelectingTutorial(TutorialID::PUExtraHole, POWER_UP_TYPE, "Use this booster to<br><color={0}>add</color> a new hole in the board.",
                            "<color={0}>Tap</color> on the board<br>to add a hole!") {}
};

}  // namespace Brakmor
