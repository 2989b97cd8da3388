#pragma once
// The device screen as the game sees it: size in pixels, the safe area (the
// part not covered by notches, rounded corners or the home indicator),
// orientation and pixel density. The window (or a test) tells it the size;
// the browser page tells it the insets the browser reports around a notch
// and a home indicator (SetInsets); on desktop the safe area is the whole
// screen unless a test sets one or the development notch is switched on.
#include <optional>

#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

// The display's refresh rate as a fraction (60000 / 1001 is 59.94 Hz);
// both parts 0 when the display does not say.
// How far from each edge the platform keeps the screen clear, in pixels.
struct ScreenInsets {
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float left = 0.0f;
  bool operator==(const ScreenInsets&) const = default;
};

struct RefreshRate {
  unsigned numerator = 0;
  unsigned denominator = 0;
  bool Known() const { return numerator != 0 && denominator != 0; }
};

class Screen {
 public:
  static int Width();
  static int Height();
  // Dots per inch; 0 would be unknown, so desktop reports a phone-like 440.
  static float Dpi();
  // For sizes a finger must meet: the density the platform reported
  // (SetDpi); on desktop and headless the window stands for a phone
  // PHONE_WIDTH_MM across, so its width over that.
  static constexpr float PHONE_WIDTH_MM = 65.0f;
  static float PixelsPerMillimetre();
  // Pixels, origin at the bottom-left corner, y up.
  static Rect SafeArea();
  // Landscape when wider than tall.
  static ScreenOrientation Orientation();

  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  // The platform's insets; the safe area is the screen without them, for
  // whatever size the screen has then (the size may change after them).
  static void SetInsets(ScreenInsets insets);
  static ScreenInsets Insets();
  // A fixed safe area (tests); std::nullopt returns to the computed one.
  static void SetSafeArea(std::optional<Rect> area);
  // Development option: pretend the phone has a notch on top and a home
  // indicator below, so safe-area fitting can be checked on desktop.
  static void SetFakeNotch(bool enabled);
  static bool FakeNotch();

  // What the window learned from the display (unknown until it says).
  static RefreshRate CurrentRefreshRate();
  static void SetRefreshRate(RefreshRate rate);

  // Seconds without input before the screen may dim; NEVER_SLEEP keeps it
  // lit while the game runs, SYSTEM_SETTING leaves it to the device.
  static constexpr int NEVER_SLEEP = -1;
  static constexpr int SYSTEM_SETTING = -2;
  static int SleepTimeout();
  static void SetSleepTimeout(int seconds);

  // Back to 1080 x 1920, 440 dpi (not reported), no insets, no override, no notch, an unknown refresh
  // rate and the device's own sleep setting.
  static void Reset();
};

}  // namespace engine
