#pragma once
// Shows frames in the window through its SDL renderer: accelerated where the
// machine has a graphics card, SDL's software renderer otherwise. Every
// frame is drawn whole (a window's back buffer keeps nothing between
// frames) and presented.
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderBackend.h"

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
  SDL_Renderer* BeginFrame() override { return renderer; }
  void EndFrame(bool changed) override;
  const PixelBuffer* LastFrame() const override { return keepFrames && drawn ? &shown : nullptr; }
  // Reading frames back from the screen costs time: only once asked.
  void KeepFrames() override { keepFrames = true; }
  bool TurnsTextures() const override { return accelerated; }

 private:
  Window& window;
  SDL_Renderer* renderer = nullptr;
  bool accelerated = false;
  PixelBuffer shown{1, 1};  // the frame as last shown, when kept
  bool keepFrames = false;
  bool drawn = false;
};

}  // namespace engine
