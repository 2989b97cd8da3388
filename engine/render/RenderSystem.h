#pragma once
// Draws what the main camera sees, and the user interface over it, at the
// end of every frame (Phase::Render) through a backend's SDL renderer, and
// saves the last frame as a picture.
//
// World and interface take one path: the world's pieces as quads of baked
// pictures (WorldPainter), the interface's draw list as textured triangles
// (SdlUIRenderer), both through SDL_RenderGeometry with one texture cache.
// A backend that keeps its frame between frames (off-screen) has only the
// pixels drawn again where the world or the interface changed; a frame in
// which nothing changed costs no drawing at all.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/UIDrawListChanges.h"

struct SDL_Renderer;

namespace engine {

class Engine;
class SdlUIRenderer;
class TextureCache;
class WorldPainter;

class RenderSystem {
 public:
  RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  RenderBackend& Backend() { return *backend; }
  // Draws one frame now (the engine's Render phase calls it).
  void RenderFrame();
  // Writes the last drawn frame; false (and logged) when there is none or
  // the file cannot be written.
  bool SaveScreenshot(const std::string& path);
  // The world's painter, once a frame was drawn (for checks and benchmarks).
  const WorldPainter* World() const { return world.get(); }
  // Pixels drawn since the system was made: of the areas drawn again, or of
  // whole frames for a backend that keeps none (for checks and benchmarks).
  std::uint64_t PixelsDrawn() const { return pixelsDrawn; }

 private:
  Engine& engine;
  std::unique_ptr<RenderBackend> backend;
  EventToken hook = 0;
  // Made for the backend's renderer, and gone before it.
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<WorldPainter> world;
  std::unique_ptr<SdlUIRenderer> interfacePlayer;
  UIDrawListChanges interfaceChanges;
  DirtyRegion changed;  // this frame's pixels to draw again
  std::uint64_t pixelsDrawn = 0;
};

}  // namespace engine
