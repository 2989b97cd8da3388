#pragma once
// The platform side of vibration. Log writes "[Haptic]: ..." lines only
// with verbose logging on; Try runs a platform call and turns a failure
// into an error line, so that a missing or broken motor never stops the game.
#include <functional>
#include <string>

#include "core/haptic/HapticData.h"

namespace Brakmor {

class BaseHapticWrapper {
 public:
  virtual ~BaseHapticWrapper() = default;

  virtual void Init() = 0;
  virtual void Play(float duration, float intensity) = 0;
  virtual void Play(const std::string& patternID) = 0;
  virtual void RegisterPattern(const HapticPattern& pattern) = 0;

 protected:
  void Log(const std::string& message) const;
  void Try(const std::function<void()>& action, const std::string& errorMessage) const;
};

}  // namespace Brakmor
