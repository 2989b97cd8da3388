/*
 * Keeps the screen's facts in one process-wide state that the setters fill and the getters read.
 * Density, safe area and orientation are worked out from it on each call, so a new size takes
 * effect at once.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct State {
  int width = 1080;
  int height = 1920;
  float dpi = 440.0f;
  bool dpiReported = false;
  std::optional<Rect> safeArea;
  bool fakeNotch = false;
  RefreshRate refreshRate;
  int sleepTimeout = Screen::SYSTEM_SETTING;
};

State& state() {
  static State s;
  return s;
}

// Insets of the development notch as shares of the long side: roughly what
// a notched phone keeps for its camera cut-out and its home indicator.
constexpr float NOTCH_TOP_SHARE = 0.055f;
constexpr float NOTCH_BOTTOM_SHARE = 0.03f;

}  // namespace

int Screen::Width() { return state().width; }
int Screen::Height() { return state().height; }
float Screen::Dpi() { return state().dpi; }

float Screen::PixelsPerMillimetre() {
  const State& s = state();
  // A reported density wins, at 25.4 mm to the inch. Otherwise the shorter side stands for the
  // phone's width, so turning the window changes nothing: 1080 / 65 is about 16.6 pixels per
  // millimetre.
  if (s.dpiReported) return s.dpi / 25.4f;
  return static_cast<float>(std::min(s.width, s.height)) / PHONE_WIDTH_MM;
}

Rect Screen::SafeArea() {
  const State& s = state();
  // A set area wins over the notch and is returned as it is, even after the size changes.
  if (s.safeArea) return *s.safeArea;
  const float w = static_cast<float>(s.width);
  const float h = static_cast<float>(s.height);
  if (!s.fakeNotch) return {0.0f, 0.0f, w, h};
  if (Orientation() == ScreenOrientation::Portrait) {
    const float top = std::round(h * NOTCH_TOP_SHARE);
    const float bottom = std::round(h * NOTCH_BOTTOM_SHARE);
    // The origin is at the bottom, so y starts above the indicator: 1080 x 1920 gives insets 106
    // and 58 and a height of 1756.
    return {0.0f, bottom, w, h - top - bottom};
  }
  // Turned sideways the cut-out sits on the left, the indicator below.
  const float side = std::round(w * NOTCH_TOP_SHARE);
  const float bottom = std::round(h * NOTCH_BOTTOM_SHARE);
  // Both sides lose the same inset: 1920 x 1080 gives x 106, width 1708, bottom 32 and height
  // 1048.
  return {side, bottom, w - 2.0f * side, h - bottom};
}

ScreenOrientation Screen::Orientation() {
  // A square screen counts as portrait.
  return state().width > state().height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::SetSize(int width, int height) {
  state().width = width;
  state().height = height;
}

void Screen::SetDpi(float dpi) {
  state().dpi = dpi;
  state().dpiReported = true;
}
void Screen::SetSafeArea(std::optional<Rect> area) { state().safeArea = area; }
void Screen::SetFakeNotch(bool enabled) { state().fakeNotch = enabled; }
bool Screen::FakeNotch() { return state().fakeNotch; }
RefreshRate Screen::CurrentRefreshRate() { return state().refreshRate; }
void Screen::SetRefreshRate(RefreshRate rate) { state().refreshRate = rate; }
int Screen::SleepTimeout() { return state().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { state().sleepTimeout = seconds; }
void Screen::Reset() { state() = State{}; }

}  // namespace engine
