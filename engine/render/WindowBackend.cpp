/*
 * Owns a window's SDL renderer from construction to destruction. A failed constructor only logs
 * and leaves the renderer null, so Ok() must be checked before a frame is drawn between
 * BeginFrame() and EndFrame().
 */
#include "engine/render/WindowBackend.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/platform/Window.h"

namespace engine {

WindowBackend::WindowBackend(Window& w) : window(w) {
  renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    Log::Error(Format("[Render]: no SDL renderer for the window: {0}", SDL_GetError()));
    return;
  }
  SDL_RendererInfo info;
  // Asked of the renderer itself, and a failed query counts as software; TurnsTextures() reports
  // the result.
  accelerated = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  Log::Info(Format("[Render]: drawing with SDL's {0} renderer", info.name != nullptr ? info.name : "unknown"));
}

WindowBackend::~WindowBackend() {
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
}

int WindowBackend::Width() const { return window.Width(); }
int WindowBackend::Height() const { return window.Height(); }

void WindowBackend::EndFrame(bool /*changed*/) {
  drawn = true;
  if (keepFrames) {
    if (shown.Width() != Width() || shown.Height() != Height()) shown.Resize(Width(), Height());
    // Must come before the present, after which SDL leaves the back buffer's contents undefined.
    // Rows are packed at four bytes a pixel: 800 pixels take 3200 bytes.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.MutableWords(), shown.Width() * 4);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace engine
