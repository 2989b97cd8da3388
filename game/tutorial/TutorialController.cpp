#include "game/tutorial/TutorialController.h"

namespace Brakmor {
namespace {
std::vector<ITutorial*> tutorials;
}

void TutorialController::Init() { tutorials.clear(); }

void TutorialController::RegisterTutorial(ITutorial& tutorial) { tutorials.push_back(&tutorial); }

ITutorial* TutorialController::GetTutorial(TutorialID id) {
  for (ITutorial* t : tutorials) {
    if (t->TutorialId() == id) return t;
  }
  return nullptr;
}

}  // namespace Brakmor
