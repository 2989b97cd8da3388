#pragma once
// The tutorial of removing a plank, the first time that booster unlocks.
#include "game/tutorial/PUSelectingTutorial.h"

namespace Brakmor {

class PURemovePlankTutorial final : public PUSelectingTutorial {
 public:
  static constexpr PUType POWER_UP_TYPE = PUType::DestroyPlank;

  PURemovePlankTutorial()
      : PUSelectingTutorial(TutorialID::PURemovePlank, POWER_UP_TYPE, "Use this booster to<br><color={0}>remove</color> a plank from the board.",
                            "<color={0}>Tap</color> on plank to remove it!") {}
};

}  // namespace Brakmor
