#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/image/Picture.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::Color;
using engine::Picture;

constexpr Color PAINTED{1.0f, 0.0f, 0.0f, 1.0f};

// The colour the renderer's frame shows at (0, 0) after copying `texture` over it.
Color Drawn(SDL_Renderer* renderer, SDL_Surface* frame, SDL_Texture* texture) {
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderFlush(renderer);
  Uint8 r, g, b, a;
  SDL_GetRGBA(*static_cast<Uint32*>(frame->pixels), frame->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// A picture that can paint itself again keeps no pixels once its texture
// has them, and is drawn the same from a texture made anew after the old
// one was released; any other picture keeps its pixels.
TEST(TextureCacheTest, OnlyAPictureThatPaintsItselfAgainLetsItsPixelsGo) {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  for (const bool repaints : {true, false}) {
    engine::TextureCache cache(renderer);
    Picture picture(4, 2);
    int paints = 0;
    const auto paint = [&paints](std::uint8_t* pixels) {
      ++paints;
      for (int i = 0; i < 8; ++i) std::memcpy(pixels + i * 4, "\xff\x00\x00\xff", 4);
    };
    paint(picture.Pixels());
    if (repaints) picture.SetRepaint(paint);
    picture.Touch();

    SDL_Texture* texture = cache.TextureFor(picture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(picture.HoldsPixels(), !repaints);
    EXPECT_EQ(Drawn(renderer, frame, texture), PAINTED);
    // Not drawn for long: the texture goes, and the next one is painted again.
    for (int i = 0; i < 200; ++i) cache.EndFrame();
    EXPECT_EQ(cache.Count(), 0u);
    texture = cache.TextureFor(picture);
    EXPECT_EQ(Drawn(renderer, frame, texture), PAINTED);
    EXPECT_EQ(picture.HoldsPixels(), !repaints);
    EXPECT_EQ(paints, repaints ? 2 : 1);
    // Reading it back paints it too.
    EXPECT_EQ(picture.GetPixel(3, 1), PAINTED);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(frame);
}

// How long a texture outlives its picture's last drawing, by what the
// picture is: it always goes at the first frame's end after the picture
// dies; unused, soon for a large picture that paints itself again (it
// costs little to upload anew), later for others, never for one kept by
// the backend (it has no pixels left to upload).
TEST(TextureCacheTest, ATextureLastsByWhatItsPictureIsAndGoesWithIt) {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  enum class Kind { Plain, Repaints, Kept };
  const struct {
    Kind kind;
    int width;    // of a picture 256 pixels high
    int keptFor;  // unused frames after which it is still there
    int goneBy;   // and gone (0: never while the picture lives)
  } cases[] = {{Kind::Repaints, 512, 8, 9},
               {Kind::Repaints, 256, 120, 121},
               {Kind::Plain, 512, 120, 121},
               {Kind::Kept, 4, 1000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.width);
    engine::TextureCache cache(renderer);
    auto picture = std::make_unique<Picture>(c.width, 256);
    if (c.kind == Kind::Repaints) picture->SetRepaint([](std::uint8_t*) {});
    picture->SetKeptByBackend(c.kind == Kind::Kept);
    ASSERT_NE(cache.TextureFor(*picture), nullptr);
    EXPECT_EQ(picture->HoldsPixels(), c.kind == Kind::Plain);
    int frames = 0;
    for (; frames < c.keptFor; ++frames) cache.EndFrame();
    EXPECT_EQ(cache.Count(), 1u) << "after " << frames << " unused frames";
    if (c.goneBy != 0) {
      for (; frames < c.goneBy; ++frames) cache.EndFrame();
      EXPECT_EQ(cache.Count(), 0u) << "after " << frames << " unused frames";
      ASSERT_NE(cache.TextureFor(*picture), nullptr);
    }
    cache.TextureFor(*picture);
    picture.reset();
    cache.EndFrame();
    EXPECT_EQ(cache.Count(), 0u) << "after its picture died";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(frame);
}

}  // namespace
