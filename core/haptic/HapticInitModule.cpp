/*
 * Chooses a wrapper in a fixed order of preference, unless one was set beforehand, and then starts
 * Haptic with it.
 */
#include "core/haptic/HapticInitModule.h"

#include <memory>
#include <string>

#include "core/haptic/BrowserHapticWrapper.h"
#include "core/haptic/EditorHapticWrapper.h"
#include "core/haptic/Haptic.h"
#include "core/haptic/RumbleHapticWrapper.h"
#include "engine/platform/Rumble.h"
#include "engine/platform/Vibrator.h"

namespace Brakmor {

void HapticInitModule::CreateComponent(engine::GameObject&) const {
  if (verboseLogging) Haptic::EnableVerboseLogging();
  if (Haptic::Wrapper() == nullptr && engine::Vibrator::Available()) {
    Haptic::SetWrapper(std::make_unique<BrowserHapticWrapper>());
  } else if (Haptic::Wrapper() == nullptr) {
    auto rumble = std::make_unique<engine::Rumble>();
    std::string error;
    // The motor is handed over only once it has opened; otherwise it is destroyed with this block
    // and the error text is dropped.
    if (rumble->Open(error)) {
      Haptic::SetWrapper(std::make_unique<RumbleHapticWrapper>(std::move(rumble)));
    } else {
      Haptic::SetWrapper(std::make_unique<EditorHapticWrapper>());
    }
  }
  // Comes last, because Init uses the wrapper set above.
  Haptic::Init();
}

}  // namespace Brakmor
