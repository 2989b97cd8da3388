#pragma once
// The wrapper for a browser with a vibration call (engine::Vibrator): a
// pulse vibrates for its length, a pattern plays as one call with its
// pauses. Browsers vibrate at one strength, so intensities are dropped;
// the lengths are the native build's.
#include <map>
#include <string>
#include <vector>

#include "core/haptic/BaseHapticWrapper.h"

namespace Brakmor {

class BrowserHapticWrapper final : public BaseHapticWrapper {
 public:
  void Init() override;
  void Play(float duration, float intensity) override;
  void Play(const std::string& patternID) override;
  void RegisterPattern(const HapticPattern& pattern) override;

 private:
  void Vibrate(const std::vector<unsigned>& pattern, const std::string& errorMessage) const;

  std::map<std::string, std::vector<unsigned>> registeredPatterns;
};

}  // namespace Brakmor
