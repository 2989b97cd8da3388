#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/image/Picture.h"

namespace engine {
namespace {

// Textures of pictures not drawn for this many frames are released.
constexpr std::uint64_t kUnusedFrames = 120;
// The same for a large picture that paints itself again (a band of the
// map, a megabyte at phone size): costly to keep, cheap to paint anew. A
// small one (a shape drawn in code) costs more to paint than it saves.
constexpr std::uint64_t kUnusedRepaintedFrames = 8;
constexpr size_t kLargePixels = 128 * 1024;

// Rows are turned into ARGB8888 this many pixels at a time: a picture as
// large as the screen needs no buffer as large.
constexpr size_t kConvertedPixels = 64 * 1024;

}  // namespace

void TextureCache::PutPixels(SDL_Texture* texture, const Picture& picture) {
  const int width = picture.Width();
  const int pitch = width * 4;
  const int rows = std::max(1, static_cast<int>(kConvertedPixels / static_cast<size_t>(width)));
  converted.resize(static_cast<size_t>(width) * static_cast<size_t>(std::min(rows, picture.Height())));
  for (int top = 0; top < picture.Height(); top += rows) {
    const SDL_Rect band{0, top, width, std::min(rows, picture.Height() - top)};
    SDL_ConvertPixels(band.w, band.h, SDL_PIXELFORMAT_RGBA32, picture.Pixels() + static_cast<size_t>(top) * pitch,
                      pitch, SDL_PIXELFORMAT_ARGB8888, converted.data(), pitch);
    SDL_UpdateTexture(texture, &band, converted.data(), pitch);
  }
}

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
    upload.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.Width(),
                                       picture.Height());
    if (upload.texture == nullptr) {
      textures.erase(picture.Key());
      return nullptr;
    }
    upload.width = picture.Width();
    upload.height = picture.Height();
    upload.life = picture.Lifetime();
    SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
  }
  if (upload.version != picture.Version()) {
    PutPixels(upload.texture, picture);
    upload.version = picture.Version();
    picture.LetPixelsGo();
  }
  upload.lastUsed = frame;
  const bool large = static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height()) >= kLargePixels;
  const bool soon = picture.Repaints() && large;
  upload.unusedFrames = picture.KeptByBackend() ? 0 : soon ? kUnusedRepaintedFrames : kUnusedFrames;
  return upload.texture;
}

void TextureCache::EndFrame() {
  ++frame;
  std::erase_if(textures, [this](auto& entry) {
    const Upload& upload = entry.second;
    const bool unused = upload.unusedFrames != 0 && frame - upload.lastUsed > upload.unusedFrames;
    if (!unused && !upload.life.expired()) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine
