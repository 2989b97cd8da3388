#pragma once
// Draws what the main camera sees at the end of every frame
// (Phase::Render) through a backend, and saves the last frame as a picture.
//
// Sprites are filled in ascending sorting order (stable); a sprite that
// interacts with masks is cut by the masks whose range holds its order.
// Edges are anti-aliased by exact pixel coverage.
//
// What stays still is not drawn again: the longest run of sprites at the
// bottom of the order that did not change since the previous frame (the
// board and its holes, planks held in place) is kept as a picture and only
// the sprites above it are drawn over a copy of it.
#include <memory>
#include <string>

#include <cstdint>
#include <vector>

#include "engine/events/Event.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/CoverageRasterizer.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Shape.h"

namespace engine {

class Camera;
class PixelBuffer;
class Engine;

class RenderSystem {
 public:
  RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  RenderBackend& Backend() { return *backend; }
  // Draws one frame now (the engine's Render phase calls it).
  void RenderFrame();
  // Draws the scene as `camera` sees it into `canvas`.
  void Draw(const Camera& camera, PixelBuffer& canvas);
  // Writes the last drawn frame; false (and logged) when there is none or
  // the file cannot be written.
  bool SaveScreenshot(const std::string& path);

 private:
  // What a drawn sprite looked like: equal stamps draw equal pixels.
  struct Stamp {
    const void* sprite;
    std::uint64_t serial;
    std::uint64_t version;
    std::uint64_t worldVersion;
    bool operator==(const Stamp&) const = default;
  };
  struct View {
    const Camera* camera = nullptr;
    std::uint64_t worldVersion = 0;
    float size = 0.0f;
    Color background;
    int width = 0;
    int height = 0;
    std::uint64_t masks = 0;  // stamp of every mask, for masked sprites
    bool operator==(const View&) const = default;
  };
  void DrawSprite(const class SpriteRenderer& sprite, const Affine2D& worldToPixels, PixelBuffer& canvas);

  Engine& engine;
  std::unique_ptr<RenderBackend> backend;
  EventToken hook = 0;
  CoverageRasterizer shapeRaster;
  CoverageRasterizer maskRaster;
  std::vector<float> keep;
  std::vector<Path2D> paths;

  std::vector<Stamp> previousFrame;
  View previousView;
  PixelBuffer still{1, 1};  // the unchanged bottom sprites, drawn
  std::vector<Stamp> stillSprites;
  View stillView;
  bool stillMasked = false;  // a sprite of the still part is cut by masks
};

}  // namespace engine
