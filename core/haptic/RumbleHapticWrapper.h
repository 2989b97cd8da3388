#pragma once
// The wrapper for a device whose motor SDL reaches (a phone's, a game
// pad's rumble). Pulses go straight to the motor; a pattern plays its
// vibrating segments one after another on the unscaled clock.
#include <map>
#include <memory>

#include "core/haptic/BaseHapticWrapper.h"
#include "engine/platform/Rumble.h"

namespace Brakmor {

class RumbleHapticWrapper final : public BaseHapticWrapper {
 public:
  explicit RumbleHapticWrapper(std::unique_ptr<engine::Rumble> rumble) : rumble(std::move(rumble)) {}

  void Init() override;
  void Play(float duration, float intensity) override;
  void Play(const std::string& patternID) override;
  void RegisterPattern(const HapticPattern& pattern) override;

 private:
  void Pulse(int amplitude, long long milliseconds, const std::string& errorMessage);

  std::unique_ptr<engine::Rumble> rumble;
  std::map<std::string, HapticWaveform> registeredPatterns;
};

}  // namespace Brakmor
