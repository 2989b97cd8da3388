#pragma once
// The textures of an SDL renderer for pictures in memory: a picture is
// uploaded when first drawn and again only when its version changed. A
// texture goes when its picture dies, and when its picture was not drawn
// for a while: soon for a large picture that paints itself again in a
// fraction of a millisecond (a map band, gone under the store or scrolled
// away), later for others; a picture kept by the backend keeps its texture for as
// long as it lives, since it holds no pixels to upload again. A picture
// that can paint itself again keeps no pixels of its own once uploaded.
// World sprites and the interface share one cache per renderer.
//
// Textures are ARGB8888, whatever the renderer: SDL's software renderer has
// its fast copies and blends only for that layout (with an off-screen frame
// of the same), and graphics cards take it as it is. Pictures keep their
// RGBA bytes and are turned into it on upload.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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
  // Puts the picture's pixels into its texture, turned into ARGB8888.
  void PutPixels(SDL_Texture* texture, const Picture& picture);

  struct Upload {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
    std::uint64_t unusedFrames = 0;  // released once unused longer (0: never)
    std::weak_ptr<const void> life;  // the picture's
  };

  SDL_Renderer* renderer;
  std::unordered_map<std::uint64_t, Upload> textures;
  std::uint64_t frame = 0;
  std::vector<std::uint32_t> converted;  // the picture being uploaded, as ARGB8888
};

}  // namespace engine
