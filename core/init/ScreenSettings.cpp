/*
 * Applies the screen's sleep timeout and target frame rate when the module runs, and reports
 * configured frame rates outside the allowed set.
 */
#include "core/init/ScreenSettings.h"

#include "engine/platform/FrameRate.h"
#include "engine/platform/Screen.h"
#include "engine/json/JsonReader.h"

namespace Brakmor {
namespace {

// An enum variable can hold a number no enumerator names, such as 45, so membership has to be
// tested.
bool IsAllowed(AllowedFrameRates rate) {
  switch (rate) {
    case AllowedFrameRates::Rate30:
    case AllowedFrameRates::Rate60:
    case AllowedFrameRates::Rate90:
    case AllowedFrameRates::Rate120:
      return true;
  }
  return false;
}

}  // namespace

void ScreenSettings::CreateComponent(engine::GameObject& /*initializerObject*/) const {
  engine::Screen::SetSleepTimeout(sleepTimeout);
  engine::FrameRate::SetTarget(TargetFrameRate());
}

int ScreenSettings::TargetFrameRate() const {
  const engine::RefreshRate rate = engine::Screen::CurrentRefreshRate();
  // A display reporting 60000/1001 gives 59, not 60. The result is not limited to the allowed
  // rates; those bind only the configured values.
  if (setFrameRateAutomatically && rate.Known()) return static_cast<int>(rate.numerator / rate.denominator);
  return static_cast<int>(defaultFrameRate);
}

void ScreenSettings::Validate(engine::JsonReader& reader, const std::string& path) const {
  if (!IsAllowed(defaultFrameRate)) reader.Fail(path + ".defaultFrameRate", "expected 30, 60, 90 or 120");
  if (!IsAllowed(batterySaveFrameRate)) reader.Fail(path + ".batterySaveFrameRate", "expected 30, 60, 90 or 120");
}

}  // namespace Brakmor
