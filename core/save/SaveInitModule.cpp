#include "core/save/SaveInitModule.h"

#include "core/save/SaveController.h"

namespace Brakmor {

// The save system makes its own persistent receiver object.
void SaveInitModule::CreateComponent(engine::GameObject& /*initializerObject*/) const {
  SaveController::Init(autoSaveDelay, false, -1.0f);
}

}  // namespace Brakmor
