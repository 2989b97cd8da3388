#pragma once
// The start-up module of the save system ("Save Controller"): its settings
// record and the call that sets the service up.
#include <tuple>

#include "engine/json/Fields.h"

namespace Brakmor {

struct SaveInitModule {
  static constexpr const char* MODULE_NAME = "Save Controller";

  // Seconds of game time between automatic saves; 0 switches them off.
  float autoSaveDelay = 0.0f;

  void CreateComponent() const;

  static constexpr auto Fields() { return std::tuple{engine::Field("autoSaveDelay", &SaveInitModule::autoSaveDelay)}; }
};

}  // namespace Brakmor
