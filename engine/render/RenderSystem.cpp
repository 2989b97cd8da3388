/*
 * Draws each frame in two steps: first the world and the interface report what changed into one
 * DirtyRegion, then only those areas are painted, world first and interface over it. The painters
 * and the texture cache are bound to one SDL renderer and are made again when the backend hands
 * out another. Screenshots are read from the backend's last frame, without drawing.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/SdlUIRenderer.h"
#include "engine/ui/UISystem.h"

namespace engine {

RenderSystem::RenderSystem(Engine& e, std::unique_ptr<RenderBackend> b) : engine(e), backend(std::move(b)) {
  // Gives cameras a size before the first frame is drawn.
  Screen::SetSize(backend->Width(), backend->Height());
  hook = engine.AddHook(Phase::Render, [this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() {
  engine.RemoveHook(Phase::Render, hook);
  // Textures belong to the backend's renderer: they go first.
  interfacePlayer.reset();
  world.reset();
  textures.reset();
}

void RenderSystem::RenderFrame() {
  Screen::SetSize(backend->Width(), backend->Height());
  SDL_Renderer* target = backend->BeginFrame();
  if (target == nullptr) return;
  // Also true on the first frame, when `renderer` is still null. Both painters were given the old
  // cache, so they go before it is replaced.
  if (target != renderer) {
    interfacePlayer.reset();
    world.reset();
    textures = std::make_unique<TextureCache>(target);
    world = std::make_unique<WorldPainter>(target, *textures, backend->TurnsTextures(), backend->Canvas());
    interfacePlayer = std::make_unique<SdlUIRenderer>(target, *textures, backend->Canvas());
    interfaceChanges = UIDrawListChanges();
    renderer = target;
  }
  const int width = backend->Width();
  const int height = backend->Height();
  const SDL_Rect screen{0, 0, width, height};
  const UIDrawList& interface = UISystem::Get().BuildDrawList();
  changed.Clear();
  world->Prepare(Camera::Main(), width, height, interface.CoversScreen(), changed);
  if (const std::optional<Rect> moved = interfaceChanges.Compare(interface)) {
    changed.Add({static_cast<int>(std::floor(moved->x)), static_cast<int>(std::floor(moved->y)),
                 static_cast<int>(std::ceil(moved->width)), static_cast<int>(std::ceil(moved->height))});
  }
  // Such a backend may have lost the earlier picture, so the whole screen replaces the areas
  // found.
  if (!backend->KeepsFrame()) {
    changed.Clear();
    changed.Add(screen);
  }
  changed.Clip(screen);
  if (changed.Empty()) {
    backend->EndFrame(false);
    return;
  }
  // DirtyRegion merges areas that overlap, so no pixel is blended or counted twice.
  for (const SDL_Rect& area : changed.Rects()) {
    pixelsDrawn += static_cast<std::uint64_t>(area.w) * static_cast<std::uint64_t>(area.h);
    world->Draw(area);
    interfacePlayer->Draw(interface, area);
  }
  textures->EndFrame();
  backend->EndFrame(true);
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
