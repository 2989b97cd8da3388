#pragma once
// The start-up module "Screen Settings": the frame rate the game runs at and
// how long the screen stays lit without input.
#include <string>
#include <string_view>
#include <tuple>

#include "core/init/InitModule.h"
#include "engine/json/Fields.h"

namespace engine {
class JsonReader;
}

namespace Brakmor {

enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

struct ScreenSettings final : InitModule {
  static constexpr const char* MODULE_NAME = "Screen Settings";
  static constexpr ModuleRegistration REGISTRATION{MODULE_NAME, false, 0};

  // Follow the display's refresh rate when it reports one.
  bool setFrameRateAutomatically = false;
  AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
  // Kept for the battery-saving mode; nothing switches to it yet.
  AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
  // Seconds; -1: the screen never dims while the game runs.
  int sleepTimeout = -1;

  std::string_view ModuleName() const override { return MODULE_NAME; }
  // Sets the sleep timeout and the target frame rate (TargetFrameRate).
  void CreateComponent(engine::GameObject& initializerObject) const override;

  // The frame rate CreateComponent asks for: the display's current refresh
  // rate in whole frames (fraction dropped) when following it and the
  // display reports one, otherwise defaultFrameRate.
  int TargetFrameRate() const;

  // Frame rates in the file must be one of the allowed ones.
  void Validate(engine::JsonReader& reader, const std::string& path) const;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("setFrameRateAutomatically", &ScreenSettings::setFrameRateAutomatically),
                      engine::Field("defaultFrameRate", &ScreenSettings::defaultFrameRate),
                      engine::Field("batterySaveFrameRate", &ScreenSettings::batterySaveFrameRate),
                      engine::Field("sleepTimeout", &ScreenSettings::sleepTimeout, engine::Limits{-2, 86'400})};
  }
};

}  // namespace Brakmor
