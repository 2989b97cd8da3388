/*
 * Applies the manual control setting and places a copy of the system message template under the
 * start-up object. The setting goes first, so a missing or unsuitable template, which ends the
 * method early, does not keep it from taking effect.
 */
#include "core/init/InitializerInitModule.h"

#include "core/init/GameLoading.h"
#include "core/init/ISystemMessageDisplay.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {
namespace {

bool CarriesSystemMessage(const engine::GameObject& object) {
  for (const auto& component : object.Components()) {
    // The cast matches by interface, so a component of any class derived from
    // ISystemMessageDisplay counts.
    if (dynamic_cast<const ISystemMessageDisplay*>(component.get()) != nullptr) return true;
  }
  return false;
}

}  // namespace

void InitializerInitModule::CreateComponent(engine::GameObject& initializerObject) const {
  if (manualControlMode) GameLoading::EnableManualControlMode();

  if (systemMessagesTemplate == nullptr) {
    engine::Log::Warning(
        "[Initializer]: No system messages template is linked. This may affect the player's experience.");
    return;
  }
  if (!CarriesSystemMessage(*systemMessagesTemplate)) {
    engine::Log::Error("[Initializer]: The linked system messages template doesn't have the SystemMessage component.");
    return;
  }
  // As a child of the start-up object, which survives scene loads, the copy stays through them as
  // well.
  engine::GameObject* copy = engine::GameObject::Instantiate(*systemMessagesTemplate, &initializerObject.GetTransform());
  // Gives the copy exactly the template's name, whatever name Instantiate left on it.
  copy->SetName(systemMessagesTemplate->Name());
}

}  // namespace Brakmor
