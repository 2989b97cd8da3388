/*
 * Wraps the frame's own memory in an SDL surface with a software renderer, so the interface lands
 * in the picture without a copy. Surface, renderer and player are kept between calls and remade
 * when the pixel address or the size changes.
 */
#include "engine/render/InterfacePainter.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/SdlUIRenderer.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

InterfacePainter::InterfacePainter() = default;

InterfacePainter::~InterfacePainter() { Release(); }

void InterfacePainter::Release() {
  player.reset();  // its textures belong to the renderer
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  // The surface only borrows the frame's pixels, so freeing it leaves them alone.
  if (surface != nullptr) SDL_FreeSurface(surface);
  renderer = nullptr;
  surface = nullptr;
  boundPixels = nullptr;
}

void InterfacePainter::Paint(const UIDrawList& list, PixelBuffer& frame) {
  if (list.Vertices().empty()) return;
  if (boundPixels != frame.Pixels() || boundWidth != frame.Width() || boundHeight != frame.Height()) {
    Release();
    surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.MutablePixels(), frame.Width(), frame.Height(), 32,
                                                 frame.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
      Log::Error(Format("[Render]: cannot draw the interface off-screen: {0}", SDL_GetError()));
      // Leaves boundPixels null, so the next Paint tries again.
      Release();
      return;
    }
    player = std::make_unique<SdlUIRenderer>(renderer);
    boundPixels = frame.Pixels();
    boundWidth = frame.Width();
    boundHeight = frame.Height();
  }
  player->Draw(list);
  // SDL queues draw commands; without the flush the pixels could be read before they are drawn.
  SDL_RenderFlush(renderer);
}

}  // namespace engine
