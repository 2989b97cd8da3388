#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PngWriter.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// The shape's outline in pixels and the pixels it may touch.
PixelRect ToPixels(const Shape& shape, const Affine2D& toPixels, const PixelBuffer& canvas, std::vector<Path2D>& paths) {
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
  PixelBuffer* canvas = backend->BeginFrame();
  if (canvas == nullptr) return;
  if (const Camera* camera = Camera::Main()) {
    Draw(*camera, *canvas);
  } else {
    canvas->Clear(Color::Black());
  }
  backend->EndFrame(UISystem::Get().BuildDrawList());
}

void RenderSystem::Draw(const Camera& camera, PixelBuffer& canvas) {
  std::vector<SpriteRenderer*> sprites = SpriteRenderer::Active();
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->SortingOrder() < b->SortingOrder(); });
  std::vector<Stamp> stamps;
  stamps.reserve(sprites.size());
  for (const SpriteRenderer* s : sprites) {
    stamps.push_back({s, s->Serial(), s->Version(), s->GetTransform().WorldVersion()});
  }
  View view{&camera, camera.GetTransform().WorldVersion(), camera.OrthographicSize(), camera.BackgroundColor(),
            canvas.Width(), canvas.Height(), 0};
  for (const SpriteMask* m : SpriteMask::Active()) {
    view.masks = view.masks * 1000003u + m->Id().index * 31u + m->Version() * 7u + m->GetTransform().WorldVersion();
  }
  auto prefixMatches = [&](const std::vector<Stamp>& kept, size_t& length) {
    length = 0;
    while (length < kept.size() && length < stamps.size() && kept[length] == stamps[length]) ++length;
  };
  const Affine2D worldToPixels = camera.WorldToPixels(canvas.Width(), canvas.Height());

  // Sprites unchanged since the previous frame, from the bottom up.
  size_t steady = 0;
  View previousKey = previousView;
  previousKey.masks = 0;
  View currentKey = view;
  currentKey.masks = 0;
  if (previousKey == currentKey) prefixMatches(previousFrame, steady);

  size_t first = 0;
  size_t kept = 0;
  prefixMatches(stillSprites, kept);
  View wantKey = stillView;
  View haveKey = view;
  if (!stillMasked) wantKey.masks = haveKey.masks = 0;
  if (!stillSprites.empty() && kept == stillSprites.size() && haveKey == wantKey) {
    canvas = still;
    first = kept;
  } else {
    canvas.Clear(camera.BackgroundColor());
    stillSprites.clear();
    stillMasked = false;
  }
  // More stood still than the picture holds: draw it in and keep it.
  if (steady > first) {
    for (size_t i = first; i < steady; ++i) {
      DrawSprite(*sprites[i], worldToPixels, canvas);
      stillMasked = stillMasked || sprites[i]->GetMaskInteraction() != MaskInteraction::None;
    }
    still = canvas;
    stillSprites.assign(stamps.begin(), stamps.begin() + static_cast<std::ptrdiff_t>(steady));
    stillView = view;
    first = steady;
  }
  for (size_t i = first; i < sprites.size(); ++i) DrawSprite(*sprites[i], worldToPixels, canvas);
  previousFrame = std::move(stamps);
  previousView = view;
}

void RenderSystem::DrawSprite(const SpriteRenderer& sprite, const Affine2D& worldToPixels, PixelBuffer& canvas) {
  if (sprite.GetColor().a <= 0.0f || sprite.GetShape().Empty()) return;
  const Affine2D toPixels = worldToPixels * Affine2D::FromMatrix(sprite.GetTransform().LocalToWorld());
  const PixelRect area = ToPixels(sprite.GetShape(), toPixels, canvas, paths);
  if (area.Empty()) return;
  shapeRaster.Begin(area);
  for (const Path2D& path : paths) shapeRaster.AddPath(path);
  const Coverage coverage = shapeRaster.Resolve();

  const MaskInteraction interaction = sprite.GetMaskInteraction();
  if (interaction == MaskInteraction::None) {
    canvas.Blend(coverage, sprite.GetColor(), nullptr);
    return;
  }
  const bool outside = interaction == MaskInteraction::VisibleOutsideMask;
  keep.assign(static_cast<size_t>(area.width) * static_cast<size_t>(area.height), outside ? 1.0f : 0.0f);
  for (const SpriteMask* mask : SpriteMask::Active()) {
    if (!mask->Affects(sprite.SortingOrder())) continue;
    const Affine2D maskToPixels = worldToPixels * Affine2D::FromMatrix(mask->GetTransform().LocalToWorld());
    const PixelRect maskArea = ToPixels(mask->GetShape(), maskToPixels, canvas, paths);
    // Only where the mask and the sprite overlap.
    const int left = std::max(area.x, maskArea.x);
    const int top = std::max(area.y, maskArea.y);
    const int right = std::min(area.x + area.width, maskArea.x + maskArea.width);
    const int bottom = std::min(area.y + area.height, maskArea.y + maskArea.height);
    if (maskArea.Empty() || right <= left || bottom <= top) continue;
    const PixelRect overlap{left, top, right - left, bottom - top};
    maskRaster.Begin(overlap);
    for (const Path2D& path : paths) maskRaster.AddPath(path);
    const Coverage inside = maskRaster.Resolve();
    for (int y = 0; y < overlap.height; ++y) {
      float* row = keep.data() + static_cast<size_t>(overlap.y - area.y + y) * static_cast<size_t>(area.width) +
                   static_cast<size_t>(overlap.x - area.x);
      const float* in = inside.values + static_cast<size_t>(y) * static_cast<size_t>(overlap.width);
      for (int x = inside.rowStart[y]; x < inside.rowEnd[y]; ++x) {
        row[x] = outside ? std::min(row[x], 1.0f - in[x]) : std::max(row[x], in[x]);
      }
    }
  }
  canvas.Blend(coverage, sprite.GetColor(), &keep);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  const PixelBuffer* frame = backend->LastFrame();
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
