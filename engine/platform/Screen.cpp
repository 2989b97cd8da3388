#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

struct State {
  int width = 1080;
  int height = 1920;
  float dpi = 440.0f;
  bool dpiReported = false;
  ScreenInsets insets;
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
  if (s.safeArea) return *s.safeArea;
  const float w = static_cast<float>(s.width);
  const float h = static_cast<float>(s.height);
  if (s.insets != ScreenInsets{}) {
    // Insets wider than the screen (a screen shrinking before new insets
    // arrive) leave an empty area rather than a negative one.
    const float left = std::min(s.insets.left, w);
    const float bottom = std::min(s.insets.bottom, h);
    return {left, bottom, std::max(w - left - s.insets.right, 0.0f), std::max(h - bottom - s.insets.top, 0.0f)};
  }
  if (!s.fakeNotch) return {0.0f, 0.0f, w, h};
  if (Orientation() == ScreenOrientation::Portrait) {
    const float top = std::round(h * NOTCH_TOP_SHARE);
    const float bottom = std::round(h * NOTCH_BOTTOM_SHARE);
    return {0.0f, bottom, w, h - top - bottom};
  }
  // Turned sideways the cut-out sits on the left, the indicator below.
  const float side = std::round(w * NOTCH_TOP_SHARE);
  const float bottom = std::round(h * NOTCH_BOTTOM_SHARE);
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
void Screen::SetInsets(ScreenInsets insets) {
  // A negative inset is no inset.
  state().insets = {std::max(insets.top, 0.0f), std::max(insets.right, 0.0f), std::max(insets.bottom, 0.0f),
                    std::max(insets.left, 0.0f)};
}
ScreenInsets Screen::Insets() { return state().insets; }
void Screen::SetSafeArea(std::optional<Rect> area) { state().safeArea = area; }
void Screen::SetFakeNotch(bool enabled) { state().fakeNotch = enabled; }
bool Screen::FakeNotch() { return state().fakeNotch; }
RefreshRate Screen::CurrentRefreshRate() { return state().refreshRate; }
void Screen::SetRefreshRate(RefreshRate rate) { state().refreshRate = rate; }
int Screen::SleepTimeout() { return state().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { state().sleepTimeout = seconds; }
void Screen::Reset() { state() = State{}; }

}  // namespace engine

#ifdef __EMSCRIPTEN__
// The page's screen script (web/screen.js) reports the browser's safe-area
// insets here, in the canvas's pixels, whenever they or the canvas change.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_screen_insets(float top, float right, float bottom, float left) {
  engine::Screen::SetInsets({top, right, bottom, left});
}
#endif
