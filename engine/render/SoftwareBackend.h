#pragma once
// Draws off-screen into memory (headless runs, screenshots, benchmarks)
// with SDL's software renderer working directly on the frame's pixels. The
// frame stays in memory between frames, so only what changed is drawn.
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderBackend.h"

struct SDL_Surface;

namespace engine {

class SoftwareBackend : public RenderBackend {
 public:
  SoftwareBackend(int width, int height);
  ~SoftwareBackend() override;
  SoftwareBackend(const SoftwareBackend&) = delete;
  SoftwareBackend& operator=(const SoftwareBackend&) = delete;

  int Width() const override { return canvas.Width(); }
  int Height() const override { return canvas.Height(); }
  SDL_Renderer* BeginFrame() override { return renderer; }
  void EndFrame(bool changed) override;
  const PixelBuffer* LastFrame() const override { return drawn ? &canvas : nullptr; }
  bool KeepsFrame() const override { return true; }
  PixelBuffer* Canvas() override { return &canvas; }

 private:
  PixelBuffer canvas;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool drawn = false;
};

}  // namespace engine
