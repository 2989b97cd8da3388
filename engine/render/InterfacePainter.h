#pragma once
// Draws the user interface's draw list over a frame held in memory, with
// SDL's software renderer working directly on the frame's pixels. Used for
// off-screen frames (headless runs, screenshots); a window draws its
// interface with the window's own renderer instead.
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class PixelBuffer;
class SdlUIRenderer;
class UIDrawList;

class InterfacePainter {
 public:
  InterfacePainter();
  ~InterfacePainter();
  InterfacePainter(const InterfacePainter&) = delete;
  InterfacePainter& operator=(const InterfacePainter&) = delete;

  void Paint(const UIDrawList& list, PixelBuffer& frame);

 private:
  void Release();

  // Rebuilt only when the frame's memory moves (a resize).
  const void* boundPixels = nullptr;
  int boundWidth = 0;
  int boundHeight = 0;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlUIRenderer> player;
};

}  // namespace engine
