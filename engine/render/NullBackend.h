#pragma once
// A backend that draws nothing, for tests and headless runs without pictures;
// it still gives the screen a size, so cameras work.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend : public RenderBackend {
 public:
  NullBackend(int width, int height) : width(width), height(height) {}
  int Width() const override { return width; }
  int Height() const override { return height; }
  SDL_Renderer* BeginFrame() override { return nullptr; }
  const PixelBuffer* LastFrame() const override { return nullptr; }

 private:
  int width;
  int height;
};

}  // namespace engine
