#pragma once
// Vibration: short pulses of three strengths and registered patterns, sent
// through the platform's wrapper while the switch (saved in the "haptic"
// record) is on. Without a wrapper the platform is unsupported and every
// request does nothing.
#include <memory>
#include <string>

#include "core/common/SimpleCallback.h"
#include "core/haptic/BaseHapticWrapper.h"
#include "core/haptic/HapticData.h"

namespace Brakmor {

struct HapticSave;

class Haptic {
 public:
  static constexpr HapticData HAPTIC_LIGHT{0.05f, 0.0f};
  static constexpr HapticData HAPTIC_MEDIUM{0.08f, 0.4f};
  static constexpr HapticData HAPTIC_HARD{0.12f, 0.6f};
  static const HapticPattern& PATTERN_LIGHT();

  // The wrapper Init will use (the start-up module picks the platform's).
  static void SetWrapper(std::unique_ptr<BaseHapticWrapper> wrapper);
  static BaseHapticWrapper* Wrapper();
  static void Init();
  // Back to the state before Init, wrapper and subscribers dropped (tests).
  static void Reset();
  static void EnableVerboseLogging();
  static bool VerboseLogging();
  static bool IsInitialized();

  static void RegisterPattern(const HapticPattern& pattern);
  static void Play(const HapticData& data);
  static void Play(float duration, float intensity);
  static void Play(const HapticPattern& pattern);
  static void Play(const std::string& patternID);

  static bool IsActive();
  static void SetIsActive(bool value);
  static SimpleBoolCallback& StateChanged();
};

}  // namespace Brakmor
