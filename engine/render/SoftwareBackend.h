#pragma once
// Draws off-screen into memory: headless runs, screenshots, benchmarks.
#include "engine/render/InterfacePainter.h"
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
  void EndFrame(const UIDrawList& interface) override { painter.Paint(interface, canvas); }
  const PixelBuffer* LastFrame() const override { return drawn ? &canvas : nullptr; }

 private:
  PixelBuffer canvas;
  InterfacePainter painter;
  bool drawn = false;
};

}  // namespace engine
