#pragma once
// Start-up settings of the audio service: the pool's first size and the
// distance defaults for positional sounds. CreateComponent makes the game's
// sounds and initialises the controller with them; it runs after the save
// module, since the volumes come from the save.
//
// The roll-off curve gives a positional sound's volume (0 .. 1) by its
// distance from the listener as a share of maxDistance (0 .. 1); by default
// a straight fall from full volume at the listener to silence at maxDistance.
#include <string>
#include <string_view>
#include <tuple>

#include "core/audio/AudioController.h"
#include "core/init/InitModule.h"
#include "core/tween/AnimationCurve.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonReader.h"

namespace Brakmor {

struct AudioInitModule final : InitModule {
  static constexpr const char* MODULE_NAME = "Audio Controller";
  static constexpr ModuleRegistration REGISTRATION{MODULE_NAME, true, 700};

  int audioSourcesPoolSize = 4;
  float maxDistance = AudioController::DEFAULT_MAX_DISTANCE;
  float spread = AudioController::DEFAULT_SPREAD;
  AnimationCurve rolloffCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

  std::string_view ModuleName() const override { return MODULE_NAME; }
  void CreateComponent(engine::GameObject& initializerObject) const override;
  // A roll-off needs a key, and its keys lie in order within the shares and
  // volumes above.
  void Validate(engine::JsonReader& reader, const std::string& path) const;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("audioSourcesPoolSize", &AudioInitModule::audioSourcesPoolSize, engine::Limits{1, 64}),
                      engine::Field("maxDistance", &AudioInitModule::maxDistance, engine::Limits{0, 10'000}),
                      engine::Field("spread", &AudioInitModule::spread, engine::Limits{0, 360}),
                      engine::Field("rolloffCurve", &AudioInitModule::rolloffCurve)};
  }
};

}  // namespace Brakmor
