#include "engine/ui/SdlUIRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Textures of pictures not drawn for this many frames are released.
constexpr std::uint64_t kUnusedFrames = 120;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SdlUIRenderer::~SdlUIRenderer() {
  for (auto& [key, upload] : textures) SDL_DestroyTexture(upload.texture);
}

SDL_Texture* SdlUIRenderer::TextureFor(const Picture& picture) {
  Upload& upload = textures[picture.Key()];
  if (upload.texture == nullptr) {
    upload.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, picture.Width(),
                                       picture.Height());
    if (upload.texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
  }
  if (upload.version != picture.Version()) {
    SDL_UpdateTexture(upload.texture, nullptr, picture.Pixels(), picture.Width() * 4);
    upload.version = picture.Version();
  }
  upload.lastUsed = frame;
  return upload.texture;
}

SdlUIRenderer::SdlUIRenderer(SDL_Renderer* renderer) : renderer(renderer) {
  SDL_RendererInfo info;
  snapToPixels = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlUIRenderer::Draw(const UIDrawList& list) {
  ++frame;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(list.Vertices().size());
  for (const UIVertex& v : list.Vertices()) {
    const glm::vec2 at = snapToPixels ? glm::round(v.position) : v.position;
    vertices.push_back({{at.x, at.y},
                        {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                        {v.uv.x, v.uv.y}});
  }
  std::vector<int> indices(list.Indices().begin(), list.Indices().end());
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const UIDrawBatch& batch : list.Batches()) {
    if (batch.clip) {
      const SDL_Rect clip{static_cast<int>(std::floor(batch.clip->x)), static_cast<int>(std::floor(batch.clip->y)),
                          static_cast<int>(std::ceil(batch.clip->width)), static_cast<int>(std::ceil(batch.clip->height))};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer, &clip);
    } else {
      SDL_RenderSetClipRect(renderer, nullptr);
    }
    SDL_Texture* texture = batch.picture ? TextureFor(*batch.picture) : nullptr;
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  std::erase_if(textures, [this](auto& entry) {
    if (frame - entry.second.lastUsed <= kUnusedFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine
