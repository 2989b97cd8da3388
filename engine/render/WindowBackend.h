#pragma once
// Shows frames in the window through an SDL renderer (accelerated where the
// machine has it, SDL's software renderer otherwise). Frames are drawn into
// a canvas the size of the window's drawable area and handed to SDL as a
// streaming texture.
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Window;

class WindowBackend : public RenderBackend {
 public:
  explicit WindowBackend(Window& window);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  bool Ok() const { return renderer != nullptr; }
  int Width() const override;
  int Height() const override;
  PixelBuffer* BeginFrame() override;
  void EndFrame() override;
  const PixelBuffer* LastFrame() const override { return drawn ? &canvas : nullptr; }

 private:
  Window& window;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  PixelBuffer canvas{1, 1};
  bool drawn = false;
};

}  // namespace engine
