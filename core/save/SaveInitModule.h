#pragma once
// The start-up module of the save system ("Save Controller"): loads the save
// file. Services that fetch save objects while they start come after it in
// the module list.
#include <string_view>
#include <tuple>

#include "core/init/InitModule.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct SaveInitModule final : InitModule {
  static constexpr const char* MODULE_NAME = "Save Controller";
  static constexpr ModuleRegistration REGISTRATION{MODULE_NAME, true, 900};

  // Seconds of game time between automatic saves; 0 switches them off.
  float autoSaveDelay = 0.0f;

  std::string_view ModuleName() const override { return MODULE_NAME; }
  void CreateComponent(engine::GameObject& initializerObject) const override;

  static constexpr auto Fields() { return std::tuple{engine::Field("autoSaveDelay", &SaveInitModule::autoSaveDelay, engine::Limits{0, 3600})}; }
};

}  // namespace Brakmor
