#pragma once
// The textures of an SDL renderer for pictures in memory: a picture is
// uploaded when first drawn and again only when its version changed; a
// picture not drawn for a while has its texture released. World sprites and
// the interface share one cache per renderer.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Picture;

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture's texture, current; nullptr when SDL refuses one.
  SDL_Texture* TextureFor(const Picture& picture);
  // Ends a frame: textures unused for a while are released.
  void EndFrame();
  size_t Count() const { return textures.size(); }

 private:
  struct Upload {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
  };

  SDL_Renderer* renderer;
  std::unordered_map<std::uint64_t, Upload> textures;
  std::uint64_t frame = 0;
};

}  // namespace engine
