// A frame that redraws the whole screen, through the game's drawing path
// against its floor (support/FloorFrame.h: a bare SDL program drawing the
// same quads), at 540 × 960 and 1080 × 2340, alternately in one run.
//
// The frame is level 50's second stage (the busiest there is) as the
// built-in solver reaches it, with the game page over it. A second render
// system of the game, on a backend that offers nothing but its SDL
// renderer, draws it once more while this program listens to its SDL calls
// (the functions below stand in for SDL's own, record, and pass each call
// on): every upload's pixels, and each quad, fill and triangle list of the
// frame with its clip, tint and blending. The floor then draws that
// recording in its own program. Each iteration draws the same whole-screen frame once in each
// way; the counters give both in processor time of this thread, their ratio
// and the share of pixels in which the two pictures differ (none: the floor
// draws what the game draws).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "engine/render/SoftwareBackend.h"
#include "support/DrawnGame.h"
#include "support/FloorFrame.h"

namespace {

using bench_support::FloorFrame;
using bench_support::FloorPicture;
using bench_support::FloorQuad;

// What the recorder knows of the renderer between calls.
struct Recorder {
  bool recording = false;
  FloorFrame frame;
  std::unordered_map<const SDL_Texture*, FloorPicture> uploads;  // every texture's last upload
  std::unordered_map<const SDL_Texture*, int> pictureOf;         // into frame.pictures
  bool clipped = false;
  SDL_Rect clip{0, 0, 0, 0};
  SDL_Color drawColor{0, 0, 0, 255};
  SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;

  void Start(int width, int height) {
    frame = FloorFrame{width, height, {}, {}};
    pictureOf.clear();
    recording = true;
  }

  int PictureOf(const SDL_Texture* texture) {
    if (texture == nullptr) return -1;
    const auto [at, added] = pictureOf.try_emplace(texture, static_cast<int>(frame.pictures.size()));
    if (added) frame.pictures.push_back(uploads[texture]);
    return at->second;
  }

  FloorQuad Begun(FloorQuad::Kind kind) const {
    FloorQuad q;
    q.kind = kind;
    q.clipped = clipped;
    q.clip = clip;
    return q;
  }

  void Fill(const SDL_FRect& to) {
    FloorQuad q = Begun(FloorQuad::Kind::Fill);
    q.to = to;
    q.color = drawColor;
    q.blend = drawBlend;
    frame.quads.push_back(q);
  }

  // An upright, evenly coloured quad (corners clockwise from the top left,
  // indexed 0 1 2 0 2 3) is one copy or fill; anything else, triangles.
  void Geometry(const SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices, int indexCount) {
    const auto At = [&](int i) { return indices != nullptr ? indices[i] : i; };
    if (indices == nullptr) indexCount = count;
    FloorQuad rest = Begun(FloorQuad::Kind::Triangles);
    rest.picture = PictureOf(texture);
    rest.blend = texture != nullptr ? SDL_BLENDMODE_BLEND : drawBlend;
    for (int i = 0; i + 2 < indexCount;) {
      if (i + 5 < indexCount) {
        const int b = At(i);
        const bool quadOrder = At(i + 1) == b + 1 && At(i + 2) == b + 2 && At(i + 3) == b && At(i + 4) == b + 2 &&
                               At(i + 5) == b + 3 && b + 3 < count;
        if (quadOrder && Upright(v + b)) {
          AddQuad(texture, v + b);
          i += 6;
          continue;
        }
      }
      for (int k = 0; k < 3; ++k) rest.vertices.push_back(v[At(i + k)]);
      i += 3;
    }
    if (!rest.vertices.empty()) frame.quads.push_back(std::move(rest));
  }

  static bool Same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }
  static bool Upright(const SDL_Vertex* v) {
    const bool rect = v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
                      v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x &&
                      v[0].position.x < v[1].position.x && v[1].position.y < v[2].position.y;
    const bool uvRect = v[0].tex_coord.y == v[1].tex_coord.y && v[1].tex_coord.x == v[2].tex_coord.x &&
                        v[2].tex_coord.y == v[3].tex_coord.y && v[3].tex_coord.x == v[0].tex_coord.x;
    return rect && uvRect && Same(v[0].color, v[1].color) && Same(v[0].color, v[2].color) &&
           Same(v[0].color, v[3].color);
  }

  // As SDL's software renderer takes them: a picture's part that has no
  // width or height (the stretched middle of a nine-part picture) is the
  // quad's colour, blended.
  void AddQuad(const SDL_Texture* texture, const SDL_Vertex* v) {
    FloorQuad q = Begun(FloorQuad::Kind::Fill);
    q.to = {v[0].position.x, v[0].position.y, v[2].position.x - v[0].position.x, v[2].position.y - v[0].position.y};
    q.color = v[0].color;
    q.blend = SDL_BLENDMODE_BLEND;
    if (texture != nullptr) {
      const int picture = PictureOf(texture);
      const FloorPicture& p = frame.pictures[static_cast<size_t>(picture)];
      const auto At = [](float uv, int size) { return static_cast<int>(uv * static_cast<float>(size)); };
      const int x0 = At(v[0].tex_coord.x, p.width);
      const int y0 = At(v[0].tex_coord.y, p.height);
      const SDL_Rect from{x0, y0, At(v[2].tex_coord.x, p.width) - x0, At(v[2].tex_coord.y, p.height) - y0};
      if (from.w > 0 && from.h > 0) {
        q.kind = FloorQuad::Kind::Copy;
        q.picture = picture;
        q.from = from;
      }
    }
    frame.quads.push_back(q);
  }

  void Upload(const SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    Uint32 format = 0;
    int w = 0;
    int h = 0;
    if (SDL_QueryTexture(const_cast<SDL_Texture*>(texture), &format, nullptr, &w, &h) != 0) return;
    FloorPicture& p = uploads[texture];
    if (p.width != w || p.height != h) p = FloorPicture{w, h, std::vector<std::uint32_t>(static_cast<size_t>(w) * h)};
    const SDL_Rect area = rect != nullptr ? *rect : SDL_Rect{0, 0, w, h};
    SDL_ConvertPixels(area.w, area.h, format, pixels, pitch, SDL_PIXELFORMAT_ARGB8888,
                      p.pixels.data() + static_cast<size_t>(area.y) * w + area.x, w * 4);
  }
};

Recorder recorder;

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The game's calls into SDL come here first (this program's own functions
// stand before the library's); each is passed on to SDL unchanged.
extern "C" {

int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
  static const auto real = Real<int (*)(SDL_Texture*, const SDL_Rect*, const void*, int)>("SDL_UpdateTexture");
  recorder.Upload(texture, rect, pixels, pitch);
  return real(texture, rect, pixels, pitch);
}

void SDL_DestroyTexture(SDL_Texture* texture) {
  static const auto real = Real<void (*)(SDL_Texture*)>("SDL_DestroyTexture");
  recorder.uploads.erase(texture);
  real(texture);
}

int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  static const auto real = Real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderSetClipRect");
  recorder.clipped = rect != nullptr;
  if (rect != nullptr) recorder.clip = *rect;
  return real(renderer, rect);
}

int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  static const auto real = Real<int (*)(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8)>("SDL_SetRenderDrawColor");
  recorder.drawColor = {r, g, b, a};
  return real(renderer, r, g, b, a);
}

int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode) {
  static const auto real = Real<int (*)(SDL_Renderer*, SDL_BlendMode)>("SDL_SetRenderDrawBlendMode");
  recorder.drawBlend = mode;
  return real(renderer, mode);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  static const auto real = Real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderFillRect");
  if (recorder.recording && rect != nullptr) {
    recorder.Fill({static_cast<float>(rect->x), static_cast<float>(rect->y), static_cast<float>(rect->w),
                   static_cast<float>(rect->h)});
  }
  return real(renderer, rect);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
  static const auto real = Real<int (*)(SDL_Renderer*, const SDL_FRect*)>("SDL_RenderFillRectF");
  if (recorder.recording && rect != nullptr) recorder.Fill(*rect);
  return real(renderer, rect);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                       const int* indices, int indexCount) {
  static const auto real =
      Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>("SDL_RenderGeometry");
  if (recorder.recording) recorder.Geometry(texture, vertices, count, indices, indexCount);
  return real(renderer, texture, vertices, count, indices, indexCount);
}

}  // extern "C"

namespace {

using bench_support::DrawnGame;
using bench_support::FRAME;
using bench_support::ThreadMilliseconds;

// SDL's software renderer on a surface of its own, and nothing else: the
// game draws every quad of the recorded frame through SDL's calls.
class RecordingBackend : public engine::RenderBackend {
 public:
  RecordingBackend(int width, int height) : width(width), height(height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }
  ~RecordingBackend() override {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  RecordingBackend(const RecordingBackend&) = delete;
  RecordingBackend& operator=(const RecordingBackend&) = delete;

  int Width() const override { return width; }
  int Height() const override { return height; }
  SDL_Renderer* BeginFrame() override { return renderer; }
  void EndFrame(bool /*changed*/) override { SDL_RenderFlush(renderer); }
  const engine::PixelBuffer* LastFrame() const override { return nullptr; }

 private:
  int width;
  int height;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// The software backend, drawing every frame whole (a kept frame is
// otherwise drawn again only where it changed).
class WholeFrameBackend : public engine::SoftwareBackend {
 public:
  using SoftwareBackend::SoftwareBackend;
  bool KeepsFrame() const override { return false; }
};

std::uint32_t Argb(const engine::Color& c) {
  const auto Byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255.0f)); };
  return (Byte(c.a) << 24) | (Byte(c.r) << 16) | (Byte(c.g) << 8) | Byte(c.b);
}

void BM_WholeFrameAgainstFloor(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  DrawnGame game(width, height);
  if (const std::string error = game.PlayToTheBusiestStage(); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  // A few frames into the stage, so that its pieces are on the board.
  for (int i = 0; i < 120; ++i) game.engine->Frame(FRAME);
  // The frame timed and the frame recorded are drawn by render systems of
  // their own, made now: their pieces' pictures are baked alike. Nothing
  // moves between these frames; after a few, every frame timed is the same.
  engine::RenderSystem timed(*game.engine, std::make_unique<WholeFrameBackend>(width, height));
  for (int i = 0; i < 5; ++i) timed.RenderFrame();
  {
    engine::RenderSystem recording(*game.engine, std::make_unique<RecordingBackend>(width, height));
    recording.RenderFrame();  // pictures baked and uploaded
    recorder.Start(width, height);
    recording.RenderFrame();
    recorder.recording = false;
  }
  bench_support::FloorProgram floor(recorder.frame);
  if (!floor.Ok()) {
    state.SkipWithError("the floor cannot draw off-screen");
    return;
  }
  floor.Draw();
  const engine::PixelBuffer& drawn = *timed.Backend().LastFrame();
  std::uint64_t differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) differing += Argb(drawn.PixelAt(x, y)) != floor.PixelAt(x, y) ? 1 : 0;
  }

  double gameMs = 0.0;
  double floorMs = 0.0;
  for (auto _ : state) {
    double start = ThreadMilliseconds();
    timed.RenderFrame();
    gameMs += ThreadMilliseconds() - start;
    start = ThreadMilliseconds();
    floor.Draw();
    floorMs += ThreadMilliseconds() - start;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["game_ms"] = gameMs / n;
  state.counters["floor_ms"] = floorMs / n;
  state.counters["game_over_floor"] = floorMs > 0.0 ? gameMs / floorMs : 0.0;
  state.counters["quads"] = static_cast<double>(recorder.frame.quads.size());
  state.counters["differing_share"] = static_cast<double>(differing) / (static_cast<double>(width) * height);
}
BENCHMARK(BM_WholeFrameAgainstFloor)->Args({540, 960})->Args({1080, 2340})->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
