#pragma once
// Start-up settings of the tween engine: the slot counts of the three lists
// (registration allocates nothing until a list outgrows them), the named
// custom easing curves and the verbose-log flag. CreateComponent puts the
// driver on the start-up object and builds the easing tables.
#include <string_view>
#include <tuple>
#include <vector>

#include "core/init/InitModule.h"
#include "core/tween/CustomEasingFunction.h"
#include "core/tween/Tween.h"
#include "engine/json/Fields.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

struct TweenInitModule final : InitModule {
  static constexpr const char* MODULE_NAME = "Tween";
  static constexpr ModuleRegistration REGISTRATION{MODULE_NAME, true, 800};

  std::vector<CustomEasingFunction> customEasingFunctions;
  int tweensUpdateCount = Tween::DEFAULT_UPDATE_COUNT;
  int tweensFixedUpdateCount = Tween::DEFAULT_FIXED_COUNT;
  int tweensLateUpdateCount = Tween::DEFAULT_LATE_COUNT;
  bool verboseLogging = false;

  std::string_view ModuleName() const override { return MODULE_NAME; }
  // Adds the driver to `initializerObject` (which then survives scene loads)
  // and initialises the lists and the easing tables.
  void CreateComponent(engine::GameObject& initializerObject) const override;

  // A slot count reserves memory up front: none is fine, a million is plenty.
  static constexpr engine::Limits MAX_SLOTS{0, 1'000'000};

  static constexpr auto Fields() {
    return std::tuple{engine::Field("customEasingFunctions", &TweenInitModule::customEasingFunctions),
                      engine::Field("tweensUpdateCount", &TweenInitModule::tweensUpdateCount, MAX_SLOTS),
                      engine::Field("tweensFixedUpdateCount", &TweenInitModule::tweensFixedUpdateCount, MAX_SLOTS),
                      engine::Field("tweensLateUpdateCount", &TweenInitModule::tweensLateUpdateCount, MAX_SLOTS),
                      engine::Field("verboseLogging", &TweenInitModule::verboseLogging)};
  }
};

}  // namespace Brakmor
