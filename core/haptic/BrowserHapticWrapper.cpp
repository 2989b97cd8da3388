/*
 * Turns pulses and named patterns into lists of milliseconds and sends both through Vibrate.
 * Patterns are converted once, at registration, so playing one is a lookup by ID.
 */
#include "core/haptic/BrowserHapticWrapper.h"

#include <stdexcept>

#include "engine/log/Format.h"
#include "engine/platform/Vibrator.h"

namespace Brakmor {

void BrowserHapticWrapper::Init() {
  registeredPatterns.clear();
  Log("Module is Initialized!");
}

void BrowserHapticWrapper::Vibrate(const std::vector<unsigned>& pattern, const std::string& errorMessage) const {
  Try(
      [&] {
        std::string error;
        // The call reports failure by its return value; throwing passes it to Try, which logs it.
        if (!engine::Vibrator::Vibrate(pattern, error)) throw std::runtime_error(error);
      },
      errorMessage);
}

void BrowserHapticWrapper::Play(float duration, float) {
  // The fraction is cut off: 0.0625 seconds gives 62.
  Vibrate({static_cast<unsigned>(duration * 1000.0f)}, "Failed to play haptic!");
}

void BrowserHapticWrapper::Play(const std::string& patternID) {
  const auto found = registeredPatterns.find(patternID);
  if (found == registeredPatterns.end()) return;
  Vibrate(found->second, engine::Format("Failed to play pattern with ID: {0}!", patternID));
}

void BrowserHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
  // The first pattern registered under an ID stays until Init clears the map.
  if (registeredPatterns.contains(pattern.ID)) return;
  registeredPatterns.emplace(pattern.ID, HapticWaveform::FromPattern(pattern).Alternating());
  Log(engine::Format("Pattern with ID: {0} is registered!", pattern.ID));
}

}  // namespace Brakmor
