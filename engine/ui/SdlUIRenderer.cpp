#include "engine/ui/SdlUIRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlUIRenderer::SdlUIRenderer(SDL_Renderer* renderer)
    : renderer(renderer), ownTextures(std::make_unique<TextureCache>(renderer)), textures(ownTextures.get()),
      snapToPixels(IsSoftware(renderer)) {}

SdlUIRenderer::SdlUIRenderer(SDL_Renderer* renderer, TextureCache& shared)
    : renderer(renderer), textures(&shared), snapToPixels(IsSoftware(renderer)) {}

void SdlUIRenderer::Draw(const UIDrawList& list, std::optional<SDL_Rect> limit) {
  vertices.clear();
  vertices.reserve(list.Vertices().size());
  for (const UIVertex& v : list.Vertices()) {
    const glm::vec2 at = snapToPixels ? glm::round(v.position) : v.position;
    // SDL refuses a whole textured call when any vertex's uv lies outside
    // 0..1, and a piece clipped to its rectangle can come out a rounding
    // error past 1.
    const glm::vec2 uv = glm::clamp(v.uv, glm::vec2(0.0f), glm::vec2(1.0f));
    vertices.push_back({{at.x, at.y},
                        {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                        {uv.x, uv.y}});
  }
  indices.assign(list.Indices().begin(), list.Indices().end());
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const UIDrawBatch& batch : list.Batches()) {
    std::optional<SDL_Rect> clip = limit;
    if (batch.clip) {
      const SDL_Rect own{static_cast<int>(std::floor(batch.clip->x)), static_cast<int>(std::floor(batch.clip->y)),
                         static_cast<int>(std::ceil(batch.clip->width)), static_cast<int>(std::ceil(batch.clip->height))};
      SDL_Rect both = own;
      if (limit && !SDL_IntersectRect(&own, &*limit, &both)) continue;
      clip = both;
    }
    if (clip && (clip->w <= 0 || clip->h <= 0)) continue;
    SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
    SDL_Texture* texture = batch.picture ? textures->TextureFor(*batch.picture) : nullptr;
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  if (ownTextures) ownTextures->EndFrame();
}

}  // namespace engine
