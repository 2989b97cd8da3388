#pragma once
// Draws off-screen into memory: headless runs, screenshots, benchmarks.
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class SoftwareBackend : public RenderBackend {
 public:
  SoftwareBackend(int width, int height) : canvas(width, height) {}
  int Width() const override { return canvas.Width(); }
  int Height() const override { return canvas.Height(); }
  PixelBuffer* BeginFrame() override {
    drawn = true;
    return &canvas;
  }
  const PixelBuffer* LastFrame() const override { return drawn ? &canvas : nullptr; }

 private:
  PixelBuffer canvas;
  bool drawn = false;
};

}  // namespace engine
