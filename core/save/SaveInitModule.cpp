#include "core/save/SaveInitModule.h"

#include "core/save/SaveController.h"

namespace Brakmor {

void SaveInitModule::CreateComponent() const { SaveController::Init(autoSaveDelay, false, -1.0f); }

}  // namespace Brakmor
