/*
 * Keeps a static list of tutorials and initialises one when it is first asked for through
 * GetTutorial. The list holds plain pointers and owns nothing, and it outlives the component,
 * whose OnDestroy clears the instance alone.
 */
#include "game/tutorial/TutorialController.h"

#include <algorithm>

#include "ui/tutorial/TutorialCanvasController.h"

namespace Brakmor {
namespace {

TutorialController* instance = nullptr;

std::vector<ITutorial*>& Registered() {
  // Built on the first call, so a tutorial can register before Init has run.
  static std::vector<ITutorial*> tutorials;
  return tutorials;
}

}  // namespace

void TutorialController::Init() {
  instance = this;
  if (TutorialCanvasController* canvas = tutorialCanvasController.Get()) canvas->Init();
}

void TutorialController::OnDestroy() {
  // If a newer component has taken over, the destruction of the older one must leave it in place.
  if (instance == this) instance = nullptr;
}

void TutorialController::RegisterTutorial(ITutorial& tutorial) {
  std::vector<ITutorial*>& list = Registered();
  if (std::find(list.begin(), list.end(), &tutorial) == list.end()) list.push_back(&tutorial);
}

void TutorialController::RemoveTutorial(ITutorial& tutorial) { std::erase(Registered(), &tutorial); }

ITutorial* TutorialController::GetTutorial(TutorialID id) {
  for (ITutorial* tutorial : Registered()) {
    if (tutorial->TutorialId() != id) continue;
    ActivateTutorial(*tutorial);
    return tutorial;
  }
  return nullptr;
}

void TutorialController::ActivateTutorial(ITutorial& tutorial) {
  if (!tutorial.IsInitialised()) tutorial.Init();
}

TutorialController* TutorialController::Instance() { return instance; }

const std::vector<ITutorial*>& TutorialController::RegisteredTutorials() { return Registered(); }

}  // namespace Brakmor
