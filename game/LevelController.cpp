#include "game/LevelController.h"

namespace Brakmor {
namespace {
int destroyedPlanksCounter = 0;
}

void LevelController::UpdateDestroyedPlanks() { ++destroyedPlanksCounter; }
int LevelController::DestroyedPlanksCounter() { return destroyedPlanksCounter; }
void LevelController::ResetDestroyedPlanks() { destroyedPlanksCounter = 0; }

}  // namespace Brakmor
