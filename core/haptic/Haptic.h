#pragma once
// Vibration. The desktop has no motor: plays are counted so callers can be
// checked; the phone bridge replaces the body of Play.
namespace Brakmor {

struct HapticData {
  float Duration = 0.05f;  // seconds
  float Intensity = 0.0f;  // 0..1
};

class Haptic {
 public:
  static constexpr HapticData HAPTIC_LIGHT{0.05f, 0.0f};
  static constexpr HapticData HAPTIC_MEDIUM{0.08f, 0.4f};
  static constexpr HapticData HAPTIC_HARD{0.12f, 0.6f};

  static void Play(const HapticData& data);
  static int PlayedCount();
  static void ResetPlayed();
};

}  // namespace Brakmor
