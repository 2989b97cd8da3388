#pragma once
// A scripted tutorial as the game flow starts it.
#include "game/tutorial/TutorialID.h"

namespace Brakmor {

class ITutorial {
 public:
  virtual ~ITutorial() = default;
  virtual TutorialID TutorialId() const = 0;
  virtual bool IsFinished() const = 0;
  virtual void StartTutorial() = 0;
};

}  // namespace Brakmor
