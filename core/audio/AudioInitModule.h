#pragma once
// Start-up settings of the audio service: the pool's first size and the
// distance defaults for positional sounds. CreateComponent makes the game's
// sounds and initialises the controller with them; it runs after the save
// module, since the volumes come from the save.
#include <string_view>
#include <tuple>

#include "core/audio/AudioController.h"
#include "core/init/InitModule.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct AudioInitModule final : InitModule {
  static constexpr const char* MODULE_NAME = "Audio Controller";
  static constexpr ModuleRegistration REGISTRATION{MODULE_NAME, true, 700};

  int audioSourcesPoolSize = 4;
  float maxDistance = AudioController::DEFAULT_MAX_DISTANCE;
  float spread = AudioController::DEFAULT_SPREAD;

  std::string_view ModuleName() const override { return MODULE_NAME; }
  void CreateComponent(engine::GameObject& initializerObject) const override;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("audioSourcesPoolSize", &AudioInitModule::audioSourcesPoolSize, engine::Limits{1, 64}),
                      engine::Field("maxDistance", &AudioInitModule::maxDistance, engine::Limits{0, 10'000}),
                      engine::Field("spread", &AudioInitModule::spread, engine::Limits{0, 360})};
  }
};

}  // namespace Brakmor
