#pragma once
// A scripted tutorial: what the registry and the game flow ask of it.
#include <string>

#include "game/tutorial/TutorialID.h"

namespace Brakmor {

class ITutorial {
 public:
  // The saved record's name, with the name of the tutorial's id.
  static constexpr const char* SAVE_IDENTIFIER = "TUTORIAL:{0}";

  virtual ~ITutorial() = default;
  virtual TutorialID TutorialId() const = 0;
  virtual bool IsActive() const = 0;
  virtual bool IsFinished() const = 0;
  virtual bool IsInitialised() const = 0;
  virtual int Progress() const = 0;
  virtual void Init() = 0;
  virtual void StartTutorial() = 0;
  virtual void FinishTutorial() = 0;
  virtual void Unload() = 0;

  // "TUTORIAL:PUTimer" for TutorialID::PUTimer.
  static std::string SaveName(TutorialID id);
};

}  // namespace Brakmor
