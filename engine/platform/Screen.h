#pragma once
// The device screen as the game sees it: size in pixels, the safe area (the
// part not covered by notches, rounded corners or the home indicator),
// orientation and pixel density. The window (or a test) tells it the size;
// on desktop the safe area is the whole screen unless a test sets one or the
// development notch is switched on.
#include <optional>

#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
 public:
  static int Width();
  static int Height();
  // Dots per inch; 0 would be unknown, so desktop reports a phone-like 440.
  static float Dpi();
  // Pixels, origin at the bottom-left corner, y up.
  static Rect SafeArea();
  // Landscape when wider than tall.
  static ScreenOrientation Orientation();

  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  // A fixed safe area (tests); std::nullopt returns to the computed one.
  static void SetSafeArea(std::optional<Rect> area);
  // Development option: pretend the phone has a notch on top and a home
  // indicator below, so safe-area fitting can be checked on desktop.
  static void SetFakeNotch(bool enabled);
  static bool FakeNotch();

  // Back to 1080 x 1920, 440 dpi, no override, no notch.
  static void Reset();
};

}  // namespace engine
