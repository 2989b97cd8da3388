#pragma once
// The desktop window: an SDL window in portrait, resizable, whose mouse and
// touch events become pointer events and whose focus changes reach the
// engine. Drawing into it is up to the renderer.
#include <string>

struct SDL_Window;

namespace engine {

class Engine;

class Window {
 public:
  Window(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Ok() const { return window != nullptr; }
  SDL_Window* Handle() const { return window; }
  // Size in pixels of the drawable area.
  int Width() const;
  int Height() const;

  // Delivers pending window events; answers false once the window was closed.
  bool PumpEvents(Engine& engine);

 private:
  SDL_Window* window = nullptr;
  long long primaryFinger = -1;  // the finger that drives the pointer, -1 when none
};

}  // namespace engine
