#pragma once
// Shows frames in the window through an SDL renderer (accelerated where the
// machine has it, SDL's software renderer otherwise). Frames are drawn into
// a canvas the size of the window's drawable area and handed to SDL as a
// streaming texture.
#include <memory>

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlUIRenderer;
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
  void EndFrame(const UIDrawList& interface) override;
  const PixelBuffer* LastFrame() const override { return keepFrames && drawn ? &shown : nullptr; }
  // Reading frames back from the screen costs time: only once asked.
  void KeepFrames() override { keepFrames = true; }

 private:
  Window& window;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  PixelBuffer canvas{1, 1};  // the world, drawn in software
  std::unique_ptr<SdlUIRenderer> interfacePlayer;
  PixelBuffer shown{1, 1};   // world and interface as last shown, when kept
  bool keepFrames = false;
  bool drawn = false;
};

}  // namespace engine
