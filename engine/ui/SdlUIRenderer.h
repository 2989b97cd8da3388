#pragma once
// Plays a UI draw list into an SDL renderer (a window's, or a software
// renderer over an off-screen surface for screenshots), uploading each
// picture once per version and reusing the texture afterwards.
#include <cstdint>
#include <unordered_map>

#include "engine/ui/UIDrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlUIRenderer {
 public:
  explicit SdlUIRenderer(SDL_Renderer* renderer);
  ~SdlUIRenderer();
  SdlUIRenderer(const SdlUIRenderer&) = delete;
  SdlUIRenderer& operator=(const SdlUIRenderer&) = delete;

  void Draw(const UIDrawList& list);
  size_t TextureCount() const { return textures.size(); }

 private:
  struct Upload {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
  };
  SDL_Texture* TextureFor(const Picture& picture);

  SDL_Renderer* renderer;
  // SDL's software renderer leaves hairline gaps between triangles whose
  // shared edge is not on a pixel boundary, so its vertices go to whole pixels.
  bool snapToPixels = false;
  std::unordered_map<std::uint64_t, Upload> textures;
  std::uint64_t frame = 0;
};

}  // namespace engine
