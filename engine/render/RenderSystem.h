#pragma once
// Draws what the main camera sees at the end of every frame
// (Phase::Render) through a backend, and saves the last frame as a picture.
//
// Sprites are filled in ascending sorting order (stable); a sprite that
// interacts with masks is cut by the masks whose range holds its order.
// Edges are anti-aliased by exact pixel coverage.
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/render/CoverageRasterizer.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Canvas;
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
  void Draw(const Camera& camera, Canvas& canvas);
  // Writes the last drawn frame; false (and logged) when there is none or
  // the file cannot be written.
  bool SaveScreenshot(const std::string& path);

 private:
  Engine& engine;
  std::unique_ptr<RenderBackend> backend;
  EventToken hook = 0;
  CoverageRasterizer shapeRaster;
  CoverageRasterizer maskRaster;
  std::vector<float> keep;
};

}  // namespace engine
