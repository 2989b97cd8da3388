/*
 * Opens an SDL window and turns its events into pointer events for Input and focus changes for the
 * engine. PumpEvents drains the whole SDL queue on each call. Mouse and touch arrive in different
 * units, and both are converted to pixels before they are queued. One finger at a time drives the
 * pointer.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Screen.h"

namespace engine {

Window::Window(const std::string& title, int width, int height) {
  // A failure here or below leaves window null, which is what Ok reports to the caller.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(Format("[Window]: SDL could not start its video system: {0}", SDL_GetError()));
    return;
  }
  // Touch screens deliver finger events; the mouse stays separate so that one
  // press is never seen twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    Log::Error(Format("[Window]: could not open a window: {0}", SDL_GetError()));
    return;
  }
  // SDL reports whole hertz, 0 when the display does not say.
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) {
    // Whole hertz become a fraction over 1, so 60 is stored as 60 / 1; otherwise the rate stays as
    // it was.
    Screen::SetRefreshRate({static_cast<unsigned>(mode.refresh_rate), 1u});
  }
}

Window::~Window() {
  if (window != nullptr) SDL_DestroyWindow(window);
  // Gives back the subsystems the constructor started, after the window that depends on them is
  // gone.
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::Width() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window, &w, &h);
  return h;
}

bool Window::PumpEvents(Engine& engine) {
  // Mouse coordinates come in window points; pointer events are in pixels.
  int pointsW = 1, pointsH = 1;
  SDL_GetWindowSize(window, &pointsW, &pointsH);
  // On a high-density display pixels outnumber points: 1080 pixels over 540 points scale by 2, so
  // a click at x 100 is queued as 200. The divisor is at least 1, so a size of zero cannot divide
  // by zero.
  const float scaleX = static_cast<float>(Width()) / static_cast<float>(pointsW > 0 ? pointsW : 1);
  const float scaleY = static_cast<float>(Height()) / static_cast<float>(pointsH > 0 ? pointsH : 1);
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      // The loop goes on after a quit, so events queued behind it are still delivered.
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          Input::Queue({PointerEvent::Type::Down, {e.button.x * scaleX, e.button.y * scaleY}});
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          Input::Queue({PointerEvent::Type::Up, {e.button.x * scaleX, e.button.y * scaleY}});
        }
        break;
      case SDL_MOUSEMOTION:
        // Moves are queued whether or not a button is held.
        Input::Queue({PointerEvent::Type::Move, {e.motion.x * scaleX, e.motion.y * scaleY}});
        break;
      case SDL_FINGERDOWN:
        // The first finger down claims the pointer; others are ignored until it lifts, so Down and
        // Up stay paired.
        if (primaryFinger == -1) {
          primaryFinger = e.tfinger.fingerId;
          // Finger positions are shares of the window from 0 to 1, so they are multiplied by the
          // pixel size: 0.5 of 1080 is 540.
          Input::Queue({PointerEvent::Type::Down,
                        {e.tfinger.x * static_cast<float>(Width()), e.tfinger.y * static_cast<float>(Height())}});
        }
        break;
      case SDL_FINGERMOTION:
        if (e.tfinger.fingerId == primaryFinger) {
          Input::Queue({PointerEvent::Type::Move,
                        {e.tfinger.x * static_cast<float>(Width()), e.tfinger.y * static_cast<float>(Height())}});
        }
        break;
      case SDL_FINGERUP:
        if (e.tfinger.fingerId == primaryFinger) {
          // Frees the pointer for the next new touch. A finger already resting on the screen does
          // not take over, since its Down was passed over.
          primaryFinger = -1;
          Input::Queue({PointerEvent::Type::Up,
                        {e.tfinger.x * static_cast<float>(Width()), e.tfinger.y * static_cast<float>(Height())}});
        }
        break;
      default: break;
    }
  }
  return open;
}

}  // namespace engine
