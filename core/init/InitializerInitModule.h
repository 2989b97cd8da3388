#pragma once
// The start-up module "Initializer Settings": how the loading screen is told
// to hide, and the system-message display copied under the start-up object.
#include <string_view>
#include <tuple>

#include "core/init/InitModule.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct InitializerInitModule final : InitModule {
  static constexpr const char* MODULE_NAME = "Initializer Settings";
  static constexpr ModuleRegistration REGISTRATION{MODULE_NAME, true, 999};

  // The loading screen waits for the game scene's MarkAsReadyToHide.
  bool manualControlMode = false;
  // The template of the system-message display: an object template whose
  // root carries a component implementing ISystemMessageDisplay. Set by the
  // code that builds the templates, not by the module list.
  const engine::GameObject* systemMessagesTemplate = nullptr;

  std::string_view ModuleName() const override { return MODULE_NAME; }
  void CreateComponent(engine::GameObject& initializerObject) const override;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("manualControlMode", &InitializerInitModule::manualControlMode)};
  }
};

}  // namespace Brakmor
