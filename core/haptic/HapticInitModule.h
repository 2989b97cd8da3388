#pragma once
// Start-up settings of vibration. CreateComponent gives Haptic the
// platform's wrapper (the browser's vibration call in a browser that has
// one, the device's motor through SDL when it has one, the logging wrapper
// otherwise) and initialises it; it runs after the save
// module, since the switch comes from the save.
#include <string_view>
#include <tuple>

#include "core/init/InitModule.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct HapticInitModule final : InitModule {
  static constexpr const char* MODULE_NAME = "Haptic";
  static constexpr ModuleRegistration REGISTRATION{MODULE_NAME, false, 0};

  bool verboseLogging = false;

  std::string_view ModuleName() const override { return MODULE_NAME; }
  void CreateComponent(engine::GameObject& initializerObject) const override;

  static constexpr auto Fields() { return std::tuple{engine::Field("verboseLogging", &HapticInitModule::verboseLogging)}; }
};

}  // namespace Brakmor
