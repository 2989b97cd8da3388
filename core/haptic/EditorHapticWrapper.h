#pragma once
// The wrapper for a machine without a vibration motor: it only tells, in
// verbose log lines, what it was asked to do.
#include "core/haptic/BaseHapticWrapper.h"

namespace Brakmor {

class EditorHapticWrapper final : public BaseHapticWrapper {
 public:
  void Init() override;
  void Play(float duration, float intensity) override;
  void Play(const std::string& patternID) override;
  void RegisterPattern(const HapticPattern& pattern) override;
};

}  // namespace Brakmor
