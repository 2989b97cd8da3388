/*
 * Lets SDL draw straight into the canvas's words: the surface wraps them without a copy, so they
 * must neither move nor go before it.
 */
#include "engine/render/SoftwareBackend.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine {

SoftwareBackend::SoftwareBackend(int width, int height) : canvas(width, height) {
  surface = SDL_CreateRGBSurfaceWithFormatFrom(canvas.MutableWords(), canvas.Width(), canvas.Height(), 32,
                                               canvas.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
  renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) Log::Error(Format("[Render]: cannot draw off-screen: {0}", SDL_GetError()));
}

SoftwareBackend::~SoftwareBackend() {
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (surface != nullptr) SDL_FreeSurface(surface);
}

void SoftwareBackend::EndFrame(bool changed) {
  // SDL queues drawing calls; the flush gets them into the canvas before anyone reads it.
  if (changed) SDL_RenderFlush(renderer);
  drawn = true;
}

}  // namespace engine
