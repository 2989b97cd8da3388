#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// The shape's outline in pixels and the pixels it may touch.
PixelRect ToPixels(const Shape& shape, const Affine2D& toPixels, const Canvas& canvas, std::vector<Path2D>& paths) {
  paths.clear();
  shape.AppendPaths(toPixels.MaxScale(), paths);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Path2D& path : paths) {
    for (glm::vec2& p : path) {
      p = toPixels(p);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  }
  if (paths.empty() || !(x1 >= x0)) return {};
  const int left = std::max(0, static_cast<int>(std::floor(x0)));
  const int top = std::max(0, static_cast<int>(std::floor(y0)));
  const int right = std::min(canvas.Width(), static_cast<int>(std::ceil(x1)) + 1);
  const int bottom = std::min(canvas.Height(), static_cast<int>(std::ceil(y1)) + 1);
  return {left, top, right - left, bottom - top};
}

}  // namespace

RenderSystem::RenderSystem(Engine& e, std::unique_ptr<RenderBackend> b) : engine(e), backend(std::move(b)) {
  Screen::SetSize(backend->Width(), backend->Height());
  hook = engine.AddHook(Phase::Render, [this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() { engine.RemoveHook(Phase::Render, hook); }

void RenderSystem::RenderFrame() {
  Screen::SetSize(backend->Width(), backend->Height());
  Canvas* canvas = backend->BeginFrame();
  if (canvas == nullptr) return;
  if (const Camera* camera = Camera::Main()) {
    Draw(*camera, *canvas);
  } else {
    canvas->Clear(Color::Black());
  }
  backend->EndFrame();
}

void RenderSystem::Draw(const Camera& camera, Canvas& canvas) {
  canvas.Clear(camera.BackgroundColor());
  std::vector<SpriteRenderer*> sprites = SpriteRenderer::Active();
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->SortingOrder() < b->SortingOrder(); });
  const Affine2D worldToPixels = camera.WorldToPixels(canvas.Width(), canvas.Height());
  std::vector<Path2D> paths;
  for (const SpriteRenderer* sprite : sprites) {
    if (sprite->GetColor().a <= 0.0f || sprite->GetShape().Empty()) continue;
    const Affine2D toPixels = worldToPixels * Affine2D::FromMatrix(sprite->GetTransform().LocalToWorld());
    const PixelRect area = ToPixels(sprite->GetShape(), toPixels, canvas, paths);
    if (area.Empty()) continue;
    shapeRaster.Begin(area);
    for (const Path2D& path : paths) shapeRaster.AddPath(path);
    const std::vector<float>& coverage = shapeRaster.Resolve();

    const MaskInteraction interaction = sprite->GetMaskInteraction();
    bool masked = false;
    if (interaction != MaskInteraction::None) {
      keep.assign(coverage.size(), interaction == MaskInteraction::VisibleOutsideMask ? 1.0f : 0.0f);
      for (const SpriteMask* mask : SpriteMask::Active()) {
        if (!mask->Affects(sprite->SortingOrder())) continue;
        const Affine2D maskToPixels = worldToPixels * Affine2D::FromMatrix(mask->GetTransform().LocalToWorld());
        const PixelRect maskArea = ToPixels(mask->GetShape(), maskToPixels, canvas, paths);
        if (maskArea.Empty() || maskArea.x >= area.x + area.width || maskArea.y >= area.y + area.height ||
            maskArea.x + maskArea.width <= area.x || maskArea.y + maskArea.height <= area.y) {
          continue;
        }
        // Rasterized in the sprite's own area so the two line up pixel for pixel.
        maskRaster.Begin(area);
        for (const Path2D& path : paths) maskRaster.AddPath(path);
        const std::vector<float>& inside = maskRaster.Resolve();
        for (size_t i = 0; i < keep.size(); ++i) {
          keep[i] = interaction == MaskInteraction::VisibleOutsideMask ? std::min(keep[i], 1.0f - inside[i])
                                                                       : std::max(keep[i], inside[i]);
        }
      }
      masked = true;
    }
    canvas.Blend(area, coverage, sprite->GetColor(), masked ? &keep : nullptr);
  }
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  const Canvas* frame = backend->LastFrame();
  if (frame == nullptr) {
    Log::Error(Format("[Render]: no frame was drawn, so there is no screenshot for {0}", path));
    return false;
  }
  const std::string error = PngWriter::Write(*frame, path);
  if (!error.empty()) {
    Log::Error(Format("[Render]: could not write the screenshot {0}: {1}", path, error));
    return false;
  }
  Log::Info(Format("[Render]: screenshot written to {0}", path));
  return true;
}

}  // namespace engine
