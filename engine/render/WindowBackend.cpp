#include "engine/render/WindowBackend.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/platform/Window.h"
#include "engine/ui/SdlUIRenderer.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

WindowBackend::WindowBackend(Window& w) : window(w) {
  renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) Log::Error(Format("[Render]: no SDL renderer for the window: {0}", SDL_GetError()));
  if (renderer != nullptr) interfacePlayer = std::make_unique<SdlUIRenderer>(renderer);
}

WindowBackend::~WindowBackend() {
  interfacePlayer.reset();  // its textures belong to the renderer
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
}

int WindowBackend::Width() const { return window.Width(); }
int WindowBackend::Height() const { return window.Height(); }

PixelBuffer* WindowBackend::BeginFrame() {
  if (renderer == nullptr) return nullptr;
  if (canvas.Width() != Width() || canvas.Height() != Height()) canvas.Resize(Width(), Height());
  return &canvas;
}

void WindowBackend::EndFrame(const UIDrawList& interface) {
  if (renderer == nullptr) return;
  drawn = true;
  if (texture == nullptr || textureWidth != canvas.Width() || textureHeight != canvas.Height()) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, canvas.Width(),
                                canvas.Height());
    textureWidth = canvas.Width();
    textureHeight = canvas.Height();
    if (texture == nullptr) {
      Log::Error(Format("[Render]: no texture for the window: {0}", SDL_GetError()));
      return;
    }
  }
  SDL_UpdateTexture(texture, nullptr, canvas.Pixels(), canvas.Width() * 4);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  if (!interface.Vertices().empty()) interfacePlayer->Draw(interface);
  if (keepFrames) {
    if (shown.Width() != canvas.Width() || shown.Height() != canvas.Height()) shown.Resize(canvas.Width(), canvas.Height());
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.MutablePixels(), shown.Width() * 4);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace engine
