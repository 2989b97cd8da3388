/*
 * Maps a picture's key to an SDL texture, creating, refilling or replacing it on demand in
 * TextureFor. EndFrame advances the frame count that dates each use and drops stale entries.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include "engine/image/Picture.h"

namespace engine {
namespace {

// Textures of pictures not drawn for this many frames are released.
constexpr std::uint64_t kUnusedFrames = 120;

}  // namespace

// The renderer must still exist here, since SDL destroys a renderer's textures along with it.
TextureCache::~TextureCache() {
  for (auto& [key, upload] : textures) SDL_DestroyTexture(upload.texture);
}

SDL_Texture* TextureCache::TextureFor(const Picture& picture) {
  Upload& upload = textures[picture.Key()];
  if (upload.texture != nullptr && (upload.width != picture.Width() || upload.height != picture.Height())) {
    SDL_DestroyTexture(upload.texture);  // the picture was made again at another size
    upload = Upload{};
  }
  if (upload.texture == nullptr) {
    upload.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, picture.Width(),
                                       picture.Height());
    if (upload.texture == nullptr) {
      // The lookup above inserted an empty entry; removing it lets the next call try afresh.
      textures.erase(picture.Key());
      return nullptr;
    }
    upload.width = picture.Width();
    upload.height = picture.Height();
    SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
  }
  if (upload.version != picture.Version()) {
    SDL_UpdateTexture(upload.texture, nullptr, picture.Pixels(), picture.Width() * 4);
    upload.version = picture.Version();
  }
  upload.lastUsed = frame;
  return upload.texture;
}

void TextureCache::EndFrame() {
  ++frame;
  std::erase_if(textures, [this](auto& entry) {
    // A texture last used in frame 10 survives while the count is at most 130 and goes at 131.
    if (frame - entry.second.lastUsed <= kUnusedFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine
