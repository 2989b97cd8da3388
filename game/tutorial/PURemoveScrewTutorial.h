#pragma once
// The tutorial of removing a screw, the first time that booster unlocks.
#include "game/tutorial/PUSelectingTutorial.h"

namespace Brakmor {

class PURemoveScrewTutorial final : public PUSelectingTutorial {
 public:
  static constexpr PUType POWER_UP_TYPE = PUType::RemoveScrew;

  PURemoveScrewTutorial()
      : PUSelectingTutorial(TutorialID::PURemoveScrew, POWER_UP_TYPE, "Use this booster to<br><color={0}>remove</color> a screw.",
                            "<color={0}>Tap</color> on the screw to remove it!") {}
};

}  // namespace Brakmor
